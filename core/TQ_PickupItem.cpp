/*
 * Handles the player's touch on a pickup: pays for a money bag, then removes the object whatever
 * its type.
 */
#include "core/TQ_PickupItem.h"

#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Collider.h"

void TQ_PickupItem::OnTriggerEnter(engine::Collider& other) {
    if (collected_ || !other.CompareTag(TQConstants::PLAYER_TAG)) return;
    // Set before paying, so another trigger call that arrives before the object is gone returns at
    // the check above.
    collected_ = true;
    if (m_pickupType == PickupType::MONEY) {
        if (GlobalGameManager* global = GlobalGameManager::Instance())
            global->addToCoins(kMoneyCoins, false);
        else
            engine::Debug::LogWarning("[gameplay] TQ_PickupItem: no global game manager, the money bag pays nothing");
    }
    engine::Destroy(gameObject());
}
