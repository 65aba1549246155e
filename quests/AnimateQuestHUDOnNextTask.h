#pragma once
// Replays the quest HUD's hide-and-show animation whenever the quest package shows the updated quest list.
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/quest/QuestListDisplay.h"

class AnimateQuestHUDOnNextTask : public engine::MonoBehaviour, public platform::quest::QuestListDisplay {
public:
    engine::Ref<engine::Animator> hudAnimator;

    bool IsVisible() const override { return true; }
    bool IsGroupExpanded() const override { return false; }
    void Repaint() override {}
    void Show() override {
        if (engine::Animator* animator = hudAnimator.get()) {
            animator->SetTrigger("Hide");
            animator->SetTrigger("Show");
        }
    }
};
