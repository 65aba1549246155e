/*
 * Fills a record of hero camera numbers from JSON and keeps one copy for the process. Asset()
 * loads the text on first use and passes it to FromJson, which runs ReadValues over a
 * default-constructed record. The record and a flag for the attempt live in function-local
 * statics, so a failed load is not repeated on the next call. Forget() frees the record, so a
 * pointer obtained from Asset() must not be used after it.
 */
#include "hero/CameraValues.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace QRV {

namespace {

constexpr const char* kAsset = "hero/CameraValues";

// Owns the record; Asset() only lends out a raw pointer to it.
std::unique_ptr<CameraValues>& Cached() {
    static std::unique_ptr<CameraValues> values;
    return values;
}
// Kept apart from the cache because a null cache alone cannot tell "not tried yet" from "tried and
// failed".
bool& Tried() {
    static bool tried = false;
    return tried;
}

// Writes out only for exactly three numbers: [1, 2, 3] becomes (1, 2, 3), while [1, 2] logs a
// warning and leaves out as it was.
void ReadTriple(const nlohmann::json& j, const char* key, engine::Vector3& out) {
    std::vector<float> v;
    if (!engine::json::ReadField(j, key, v)) return;
    if (v.size() == 3)
        out = engine::Vector3(v[0], v[1], v[2]);
    else
        engine::Debug::LogWarning(std::string("[hero] camera values: '") + key + "' needs three numbers; kept");
}

// The key strings are the document's format: changing one here makes existing documents fall back
// to the default for that field.
void ReadValues(const nlohmann::json& j, CameraValues& v) {
    using engine::json::ReadField;
    ReadField(j, "turnSmooth", v.turnSmooth);
    ReadField(j, "moveSpeed", v.moveSpeed);
    ReadField(j, "aimSpeed", v.aimSpeed);
    ReadField(j, "y_rotate_Speed", v.y_rotate_Speed);
    ReadField(j, "x_rotate_Speed", v.x_rotate_Speed);
    ReadField(j, "minAngle", v.minAngle);
    ReadField(j, "maxAngle", v.maxAngle);
    ReadField(j, "normalZ", v.normalZ);
    ReadField(j, "normalX", v.normalX);
    ReadField(j, "aimZ", v.aimZ);
    ReadField(j, "aimX", v.aimX);
    ReadField(j, "aimY", v.aimY);
    ReadField(j, "normalY", v.normalY);
    ReadField(j, "crouchY", v.crouchY);
    ReadField(j, "tornadoZ", v.tornadoZ);
    ReadField(j, "tornadoX", v.tornadoX);
    ReadField(j, "tornadoY", v.tornadoY);
    ReadField(j, "flyingIdleX", v.flyingIdleX);
    ReadField(j, "flyingIdleY", v.flyingIdleY);
    ReadField(j, "flyingIdleZ", v.flyingIdleZ);
    ReadField(j, "flyingMoveX", v.flyingMoveX);
    ReadField(j, "flyingMoveY", v.flyingMoveY);
    ReadField(j, "flyingMoveZ", v.flyingMoveZ);
    ReadField(j, "aimIdleX", v.aimIdleX);
    ReadField(j, "aimIdleY", v.aimIdleY);
    ReadField(j, "aimIdleZ", v.aimIdleZ);
    ReadField(j, "aimMoveX", v.aimMoveX);
    ReadField(j, "aimMoveY", v.aimMoveY);
    ReadField(j, "aimMoveZ", v.aimMoveZ);
    ReadField(j, "adaptSpeed", v.adaptSpeed);
    ReadTriple(j, "ropeFlyingValues", v.ropeFlyingValues);
    ReadTriple(j, "glidingValues", v.glidingValues);
}

}  // namespace

std::unique_ptr<CameraValues> CameraValues::FromJson(std::string_view text, std::string_view source) {
    auto values = std::make_unique<CameraValues>();
    // On failure the record is freed on return, so a partly filled one never reaches the caller.
    if (!engine::json::ParseRecord(text, *values, ReadValues, source)) return nullptr;
    return values;
}

const CameraValues* CameraValues::Asset() {
    if (!Cached() && !Tried()) {
        // Set before the load, so a failure also counts as the one attempt and the error is logged
        // once.
        Tried() = true;
        if (auto text = engine::Resources::LoadText(kAsset))
            Cached() = FromJson(*text, std::string("asset '") + kAsset + "'");
        if (!Cached())
            engine::Debug::LogError(std::string("[hero] the camera values '") + kAsset +
                                    "' are missing or broken; the hero camera keeps its defaults");
    }
    return Cached().get();
}

void CameraValues::Forget() {
    Cached().reset();
    // Without this a reset after a load would leave Asset() returning nullptr, since it loads only
    // while the flag is clear.
    Tried() = false;
}

}  // namespace QRV
