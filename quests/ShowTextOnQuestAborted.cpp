/*
 * Puts the outcome of a quest on one UI text. While the component is enabled outside career mode,
 * the abort events of both quest managers lead to ShowAbortedText; ShowStartedText has no
 * subscription here and must be called directly.
 */
#include "quests/ShowTextOnQuestAborted.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

void ShowTextOnQuestAborted::OnEnable() {
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    if (isCareerMode) return;
    subscriptions_.push_back(QuestManagerScript::OnQuestAbortedEvent.Subscribe(this, [this](QuestScript* q) { ShowAbortedText(q); }));
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnQuestAbortedEvent.Subscribe(this, [this](QuestScript* q) { ShowAbortedText(q); }));
}

// Emptying the list means the next enable starts with no old entries beside the two it adds.
void ShowTextOnQuestAborted::OnDisable() { subscriptions_.clear(); }

void ShowTextOnQuestAborted::ShowAbortedText(QuestScript* quest) {
    engine::ui::Text* text = textToShow.get();
    if (!text) return;
    // A null quest still shows the text, only with an empty name before " FAILED!".
    text->text = (quest ? quest->questName : std::string()) + " FAILED!";
    text->gameObject().SetActive(true);
}

void ShowTextOnQuestAborted::ShowStartedText(QuestScript* quest) {
    engine::ui::Text* text = textToShow.get();
    if (!text) return;
    text->color = engine::Color(0, 1, 0, 1);
    text->text = (quest ? quest->questName : std::string()) + " STARTED!";
    text->gameObject().SetActive(true);
}
