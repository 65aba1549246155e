/*
 * Fills the quest details panel and slides it in or out. `SetUI` writes the fields, activates the
 * object and expands it, while the collapse button only plays the closing state and leaves the
 * object active.
 */
#include "quests/QuestDetailsUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void QuestDetailsUI::Awake() {
    if (engine::ui::Button* collapse = collapseDetailsBtn.get())
        collapse->onClick.AddListener([ref = engine::Ref<QuestDetailsUI>(this)] {
            if (ref) ref->Expand(false);
        });
}

void QuestDetailsUI::SetUI(const QuestDetails& details) {
    if (engine::ui::Text* t = questNameText.get()) t->text = details.questName;
    // A quest without an icon gets an empty sprite, so the previous quest's picture does not
    // remain.
    if (engine::ui::Image* icon = questIcon.get()) icon->sprite = details.questIcon ? *details.questIcon : engine::ui::Sprite{};
    if (engine::ui::Text* t = questDescriptionText.get()) t->text = details.questDescription;
    if (engine::ui::Text* t = rewardText.get()) t->text = details.reward;
    EnableObject(true);
    if (!detailsAnimator) detailsAnimator = gameObject().GetComponent<engine::Animator>();
    Expand(true);
}

void QuestDetailsUI::Expand(bool expand) {
    // Recorded even without an animator, so the requested state can still be read.
    lastState = expand ? "Expand" : "Collapse";
    if (engine::Animator* animator = detailsAnimator.get()) animator->Play(lastState);
}

void QuestDetailsUI::EnableObject(bool enable) { gameObject().SetActive(enable); }
