/*
 * Clamps a group's alpha to 0..1 and folds the enabled groups from an object up to its root into
 * one state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

GroupState EffectiveGroupState(const GameObject& go) {
    GroupState state;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            state.alpha *= group->alpha();
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked only after all groups on this object are combined. Alpha 0.5 under a parent's
        // 0.8 gives 0.4, or stays 0.5 if the inner group ignores parents.
        if (stop) break;
    }
    return state;
}

}  // namespace engine::ui
