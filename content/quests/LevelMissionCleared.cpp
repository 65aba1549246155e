/*
 * Polls a running mission's spawn list and reports its points collected once nobody in it is left
 * standing. Update first waits for a non-empty list, then tests it on later frames; a mission that
 * stops running disarms it.
 */
#include "content/quests/LevelMissionCleared.h"

#include <algorithm>

#include "city/Enemy.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "quests/SemiMission.h"

namespace content::quests {

namespace {

bool Down(const engine::Ref<engine::GameObject>& entry) {
    const engine::GameObject* enemy = entry.get();
    if (!enemy) return true;
    const auto* fighter = enemy->GetComponent<Enemy>();
    return fighter && fighter->isDead;
}

}  // namespace

void LevelMissionCleared::Update() {
    if (fired_) return;
    const SemiMission* running = mission.get();
    if (!running || !running->isActive) {
        armed_ = false;
        return;
    }
    if (!armed_) {
        armed_ = !running->temp.empty();
        return;
    }
    // An emptied list also passes, which is why arming comes first.
    if (!std::all_of(running->temp.begin(), running->temp.end(), Down)) return;
    LocalGameManager* scene = LocalGameManager::instance.get();
    if (!scene) return;
    fired_ = true;
    engine::Debug::Log("[quests] " + gameObject().name() + ": every mission enemy is down");
    scene->PointsCollected();
}

}  // namespace content::quests
