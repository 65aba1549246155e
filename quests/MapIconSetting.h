#pragma once
// The settings all map icons share (designer data, assets/map/iconsettings.json): their sizes at the zoom
// bands, the zoom threshold between the bands, the sizing step and the zoomed-out sprite. An absent or
// ill-typed field keeps its default; a file that is missing or does not parse gives all defaults (logged).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

struct MapIconSetting {
    float iconMaxZoomedInSize = 3.0f;
    float iconMidZoomedSize = 1.0f;
    float iconMaxZoomedOutSize = 2.0f;
    float iconMiniMapSize = 0.25f;
    float notpinchingThreshold = 0.1f;
    float iconZoomOutFOVThreshold = 400.0f;
    float sizeMultiplier = 0.5f;
    float smoothingDuration = 1.0f;
    float selectedIconScaleAddition = 0.2f;
    std::shared_ptr<const engine::ui::Sprite> maxZoomedOutSprite;

    static MapIconSetting Parse(std::string_view json, const std::string& source);
    static std::shared_ptr<const MapIconSetting> Load(const std::string& asset = "map/iconsettings");
};
