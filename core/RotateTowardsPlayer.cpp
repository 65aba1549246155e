/*
 * Eases an object's yaw toward the current player, looking the player up afresh each frame so that
 * a change of player is followed.
 */
#include "core/RotateTowardsPlayer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "hero/PlayerManager.h"

void RotateTowardsPlayer::Update() {
    PlayerManager* players = PlayerManager::instance.get();
    engine::Transform* player = players ? players->currentPlayer.get() : nullptr;
    if (!player) return;
    engine::Transform& self = transform();
    engine::Vector3 toPlayer = player->position() - self.position();
    toPlayer.y = 0.0f;
    // A near-zero vector gives LookRotation no direction to face.
    if (toPlayer.sqrMagnitude() < 1e-10f) return;
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(toPlayer);
    // At damping 10 and a 0.02 s frame the step covers 0.2 of the remaining turn, so it slows as
    // it nears the player.
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), wanted, engine::Time::deltaTime() * damping));
}
