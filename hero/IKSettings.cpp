/*
 * Builds a hand pose from JSON text, starting from the defaults and leaving the fields to
 * WeaponsDocument::ReadIK.
 */
#include "hero/IKSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "hero/WeaponsDocument.h"

namespace QRV {

IKSettings IKSettings::FromJson(std::string_view text, std::string_view source) {
    IKSettings ik;
    // The last two arguments make bad input return a discarded value instead of throwing, and let
    // the text contain comments.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogError("[hero] IK settings " + std::string(source) + " do not parse; defaults kept");
        return ik;
    }
    WeaponsDocument::ReadIK(j, ik);
    return ik;
}

}  // namespace QRV
