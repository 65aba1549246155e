/*
 * Brings a hidden pickup back: EnableObject starts a timer that ends in Activate.
 */
#include "core/PickableItem.h"

#include "engine/core/GameObject.h"

void PickableItem::EnableObject() {
    if (isActive) return;
    ENGINE_INVOKE(Activate, kReturnSeconds);
}

void PickableItem::Activate() {
    gameObject().SetActive(true);
    isActive = true;
}
