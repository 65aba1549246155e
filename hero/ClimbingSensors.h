#pragma once
// Tells whether a climbable wall is in front of the hero: two rays of RaycastLength along the hero's forward,
// from TopPoint and BottomPoint, against HookLayerMask. A wall when both hit; "climb to the top" when only the
// bottom one hits. A wall lost at a check repeated within the carry-over window still counts, up to
// maxNoWallTick checks. The hero's sensors forget the last wall whenever time has moved on (so with one check
// per physics step a lost wall shows at once); the tutorial robot's (the global `ClimbingSensors`) keep it for
// 0.5 s. While disabled (shortly after a jump off the wall) both answers are false.
// Choice: a sensor without its points or hero answers no wall.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace QRV {

class ClimbingSensors : public engine::MonoBehaviour {
public:
    float RaycastLength = 1.0f;
    bool DrawDebug = false;
    engine::Ref<engine::Transform> TopPoint;
    engine::Ref<engine::Transform> BottomPoint;
    engine::Ref<engine::Transform> playerTransform;
    int HookLayerMask = engine::Physics::DefaultRaycastLayers;
    bool prevHasWall = false;
    int timer = 0;
    int maxNoWallTick = 10;
    bool disabled = false;
    float disableTime = 1.0f;
    float lastCheckTime = 0.0f;
    // Seconds after a check within which the next one still remembers its wall (0: the same instant only).
    float carryOverTime = 0.0f;

    void CheckWall(bool& hasWall, bool& climbToTop);
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors();
};

}  // namespace QRV

class ClimbingSensors : public QRV::ClimbingSensors {
public:
    ClimbingSensors() { carryOverTime = 0.5f; }
};
