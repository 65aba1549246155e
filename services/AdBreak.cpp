/*
 * As its object is disabled, decides from the opening count whether to activate a sibling.
 */
#include "services/AdBreak.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void AdBreak::OnDisable() {
    // Counts 2, 4 and 5 stop here; 1, 3 and 6 go on.
    if (interCount != 1 && interCount % 3 != 0) return;
    engine::Transform* parent = transform().parent();
    if (parent && parent->childCount() > 1) parent->GetChild(1)->gameObject().SetActive(true);
}
