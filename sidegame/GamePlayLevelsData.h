#pragma once
// One level of the side game's level manager: where the player stands and looks, how many enemies it takes,
// the head-shot rule, the look limits and what runs before play. Skybox and fog are kept but not applied.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

struct GamePlayLevelsData {
    engine::Ref<engine::Transform> playerStartPostion;
    int totalEnemiesToDestroy = 0;
    engine::Ref<engine::Transform> cameraSpawnPostion;
    bool takeAllHeadShots = false;
    float minX = -360.0f, maxX = 360.0f, minY = -60.0f, maxY = 60.0f;
    bool hasCutSceneOnStart = false, canShowObjective = false, leftSidePanel = false, canHaveSecondaryCamera = false;
    int skybox = 0;
    engine::Color fogColor;
    float fogDensity = 0.0f;
};
