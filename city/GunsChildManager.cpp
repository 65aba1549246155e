/*
 * Switches off each direct child whose own active flag is set, even under an inactive parent;
 * without `GunsParent` it does nothing.
 */
#include "city/GunsChildManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GunsChildManager::DeactiveActiveChild() {
    if (!GunsParent) return;
    for (int i = 0; i < GunsParent->childCount(); ++i) {
        engine::GameObject& gun = GunsParent->GetChild(i)->gameObject();
        if (gun.activeSelf()) gun.SetActive(false);
    }
}
