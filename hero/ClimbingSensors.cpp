/*
 * Casts two forward rays to tell a full wall from a top edge, and bridges short losses of the wall
 * with a counter kept between checks.
 */
#include "hero/ClimbingSensors.h"

#include "engine/core/Time.h"

namespace QRV {

void ClimbingSensors::CheckWall(bool& hasWall, bool& climbToTop) {
    const float now = engine::Time::time();
    // Must come before the rays, because prevHasWall decides below whether a lost wall may still
    // count.
    if (now - lastCheckTime > carryOverTime) prevHasWall = false;
    hasWall = false;
    climbToTop = false;
    if (disabled) return;
    engine::Transform* hero = playerTransform ? playerTransform.get() : &transform();
    if (TopPoint && BottomPoint) {
        const engine::Vector3 forward = hero->forward();
        const bool top = engine::Physics::Raycast(TopPoint->position(), forward, RaycastLength, HookLayerMask,
                                                  engine::QueryTriggerInteraction::Ignore);
        const bool bottom = engine::Physics::Raycast(BottomPoint->position(), forward, RaycastLength, HookLayerMask,
                                                     engine::QueryTriggerInteraction::Ignore);
        climbToTop = bottom && !top;
        hasWall = bottom && top;
    }
    // From a zero counter with maxNoWallTick 10, ten lost checks still report a wall; the eleventh
    // reports none and clears the counter. climbToTop is left alone, so both answers can be true.
    if (!hasWall && prevHasWall) {
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = now;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    Invoke("EnableSensors", disableTime, [this] { EnableSensors(); });
}

void ClimbingSensors::EnableSensors() { disabled = false; }

}  // namespace QRV
