#pragma once
// Alpha, interactability and ray blocking shared by a subtree. The effective values of an object combine
// every enabled group on it and its ancestors (alpha multiplies, the flags must all be on), stopping after a
// group that sets ignoreParentGroups. A non-interactable group still takes rays, so it blocks what is behind
// it; only its selectables stop responding.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1.0f;
};

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

GroupState EffectiveGroupState(const GameObject& go);

}  // namespace engine::ui
