/*
 * Connects the quest givers in the world with the map browser. Entering a giver's trigger shows
 * the pop-up and hands that giver's quest and sprites to the browser. The start button carries no
 * quest of its own: it asks the browser to start the one it currently holds.
 */
#include "quests/StartQuestFromTriggerScript.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/QuestGiverTrigger.h"
#include "quests/QuestScript.h"

void StartQuestFromTriggerScript::OnEnable() {
    subscriptions_.push_back(QuestGiverTrigger::playerInQuestGiverTriggerEvent.Subscribe(
        this, [this](bool inTrigger, QuestGiverTrigger* details) { PlayerInQuestGiverTrigger(inTrigger, details); }));
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* q) { DisableStartUIIfEnabled(q); }));
}

void StartQuestFromTriggerScript::OnDisable() { subscriptions_.clear(); }

void StartQuestFromTriggerScript::Start() {
    // Added in Start, which runs once, and not in OnEnable, where each enable would add another
    // listener and one press would start the quest several times.
    if (engine::ui::Button* button = startQuestButton.get())
        button->onClick.AddListener([] {
            if (MapBasedQuestManager* browser = MapBasedQuestManager::instance.get()) browser->StartQuestFromGameplay();
        });
}

// Leaving the trigger only hides the pop-up; the last giver's details stay stored here and in the
// browser.
void StartQuestFromTriggerScript::PlayerInQuestGiverTrigger(bool inTrigger, QuestGiverTrigger* details) {
    if (engine::GameObject* popup = startQuestUI.get()) popup->SetActive(inTrigger);
    if (!inTrigger || !details) return;
    questInfo = details->questInfo;
    questID = questInfo.questID;
    mode = questInfo.iconModeType;
    // A giver without a default sprite gets an empty one, so the previous giver's picture does not
    // remain.
    if (engine::ui::Image* image = questImage.get())
        image->sprite = details->spriteInfo.defaultSprite ? *details->spriteInfo.defaultSprite : engine::ui::Sprite{};
    MapBasedQuestManager* browser = MapBasedQuestManager::instance.get();
    if (!browser) return;
    // The browser must receive the info before the lookup below, which takes no argument and works
    // from what the browser holds.
    browser->SetIdAndModeInfo(details->questInfo);
    browser->SetSpriteInfo(details->spriteInfo);
    const QuestScript* quest = browser->GetQuestBasedOnActiveInfo();
    // An unknown quest clears the name, so the previous giver's name is not shown for it.
    questNameStr = quest ? quest->questName : std::string();
    if (engine::ui::Text* name = qestName.get()) name->text = questNameStr;
}

void StartQuestFromTriggerScript::DisableStartUIIfEnabled(QuestScript*) { DisableQuestStartUI(); }

void StartQuestFromTriggerScript::DisableQuestStartUI() {
    if (engine::GameObject* popup = startQuestUI.get()) popup->SetActive(false);
}
