#pragma once
// What the controller and timeline assets share: reading their JSON (the document, plain fields, an event's
// argument), and loading an asset by name through the animation world's cache. A missing asset is logged once
// and an empty one named after it stands in (and is cached), so the animator or director keeps running with
// nothing to play.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationWorld.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace engine::anim_detail {

// The document of `source`; none, with an error naming `kind` ("controller", "timeline") and the source,
// when the text does not parse or is not an object. Comments are allowed.
inline std::optional<nlohmann::json> ParseAssetDocument(std::string_view text, std::string_view kind,
                                                        const std::string& source) {
    json::ParsedDocument parsed = json::ParseDocument(text);
    if (!parsed.ok()) {
        Debug::LogError("[anim] " + std::string(kind) + " " + source + " " + parsed.problem);
        return std::nullopt;
    }
    nlohmann::json doc = std::move(parsed.document);
    if (!doc.is_object()) {
        Debug::LogError("[anim] " + std::string(kind) + " " + source + " is not a JSON object");
        return std::nullopt;
    }
    return doc;
}

// j[key] when present and well-typed, else `fallback` (an ill-typed field is warned about by ReadField).
template <class T>
T FieldOr(const nlohmann::json& j, const char* key, T fallback) {
    json::ReadField(j, key, fallback);
    return fallback;
}

// The optional "arg" of an event or a call: a bool, int, float or string; empty when absent or of another type.
inline std::any ReadArgument(const nlohmann::json& j) {
    const auto it = j.find("arg");
    if (it == j.end() || it->is_null()) return {};
    if (it->is_boolean()) return it->get<bool>();
    if (int i = 0; (it->is_number_integer() || it->is_number_unsigned()) && json::ReadValue(*it, i)) return i;
    if (float f = 0.0f; it->is_number() && json::ReadValue(*it, f)) return f;
    if (it->is_string()) return it->get<std::string>();
    return {};
}

// The cached `Asset` named `assetName`, else the parsed resource, else (logging "'<name>' not found;
// <whenMissing>") an empty one. `cached` and `store` pick the world's cache for `Asset`.
template <class Asset>
std::shared_ptr<const Asset> LoadCachedAsset(
    std::string_view assetName, std::string_view kind, std::string_view whenMissing,
    std::shared_ptr<const Asset> (AnimationWorld::*cached)(const std::string&) const,
    void (AnimationWorld::*store)(const std::string&, std::shared_ptr<const Asset>)) {
    AnimationWorld& world = AnimationWorld::Get();
    const std::string key(assetName);
    if (auto hit = (world.*cached)(key)) return hit;
    std::shared_ptr<const Asset> loaded;
    if (auto text = Resources::LoadText(key)) {
        loaded = Asset::Parse(*text, key);
    } else {
        Debug::LogError("[anim] " + std::string(kind) + " '" + key + "' not found; " + std::string(whenMissing));
        auto empty = std::make_shared<Asset>();
        empty->name = key;
        loaded = std::move(empty);
    }
    (world.*store)(key, loaded);
    return loaded;
}

}  // namespace engine::anim_detail
