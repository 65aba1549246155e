/*
 * Pays one randomly drawn coin amount when a player-tagged collider enters, then destroys the
 * pickup; an empty list or a missing manager returns before collected_ is set, so a later touch
 * can try again.
 */
#include "core/PickupScript.h"

#include "core/LocalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

void PickupScript::OnTriggerEnter(engine::Collider& other) {
    if (collected_ || !other.CompareTag(TQConstants::PLAYER_TAG)) return;
    if (coinsReward.empty()) {
        if (!warned_) engine::Debug::LogWarning("[gameplay] PickupScript '" + gameObject().name() + "': no coin amounts");
        warned_ = true;
        return;
    }
    LocalGameManager* manager = LocalGameManager::instance.get();
    if (!manager) {
        engine::Debug::LogWarning("[gameplay] PickupScript: no scene manager, the coins are not paid");
        return;
    }
    collected_ = true;
    // The upper bound is exclusive, so the five default amounts give an index from 0 to 4.
    const int index = engine::Random::Range(0, static_cast<int>(coinsReward.size()));
    manager->AddPoints(coinsReward[static_cast<std::size_t>(index)], transform().position());
    engine::Destroy(gameObject());
}
