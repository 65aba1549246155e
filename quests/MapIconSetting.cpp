/*
 * Turns the icon settings text into a `MapIconSetting`, starting from the struct's defaults and
 * overwriting just the fields that are present with the right type. `Load` fetches the text and
 * hands it to `Parse`; both return usable settings on bad input, so callers of `Load` need no null
 * check.
 */
#include "quests/MapIconSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

MapIconSetting MapIconSetting::Parse(std::string_view text, const std::string& source) {
    MapIconSetting s;
    // With exceptions turned off, malformed text yields a discarded value, which fails `is_object`
    // just as a valid array or a bare number does.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogError("[map] " + source + " does not parse; the map icons keep their default settings");
        return s;
    }
    // A value such as "2" in quotes is not a number, so `sizeMultiplier` would stay 0.5 with a
    // warning. Ranges are not checked: zero and negative numbers are stored as given.
    const auto number = [&](const char* key, float& field) {
        if (!doc.contains(key)) return;
        if (doc[key].is_number())
            field = doc[key].get<float>();
        else
            engine::Debug::LogWarning(std::string("[map] ") + source + ": \"" + key + "\" is not a number; default kept");
    };
    number("iconMaxZoomedInSize", s.iconMaxZoomedInSize);
    number("iconMidZoomedSize", s.iconMidZoomedSize);
    number("iconMaxZoomedOutSize", s.iconMaxZoomedOutSize);
    number("iconMiniMapSize", s.iconMiniMapSize);
    number("notpinchingThreshold", s.notpinchingThreshold);
    number("iconZoomOutFOVThreshold", s.iconZoomOutFOVThreshold);
    number("sizeMultiplier", s.sizeMultiplier);
    number("smoothingDuration", s.smoothingDuration);
    number("selectedIconScaleAddition", s.selectedIconScaleAddition);
    // The one string is used as both sprite name and texture path. Without it the pointer stays
    // null, and a value of another type is passed over without a warning.
    if (doc.contains("maxZoomedOutSprite") && doc["maxZoomedOutSprite"].is_string()) {
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = doc["maxZoomedOutSprite"].get<std::string>();
        sprite->texturePath = sprite->name;
        s.maxZoomedOutSprite = std::move(sprite);
    }
    return s;
}

std::shared_ptr<const MapIconSetting> MapIconSetting::Load(const std::string& asset) {
    std::optional<std::string> text = engine::Resources::LoadText(asset);
    if (!text) {
        engine::Debug::LogWarning("[map] no " + asset + "; the map icons keep their default settings");
        return std::make_shared<MapIconSetting>();
    }
    return std::make_shared<MapIconSetting>(Parse(*text, asset));
}
