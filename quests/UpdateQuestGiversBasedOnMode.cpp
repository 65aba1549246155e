/*
 * Keeps the open-world quest givers pointing at the next quest. Start places and shows the career
 * givers and announces the quest saved in the preferences; after that, each completion event moves
 * the announcement on. Both paths end in SetQuestGiverInfo, which writes the same entry to each
 * giver's icon and trigger. In career mode nothing is subscribed or moved.
 */
#include "quests/UpdateQuestGiversBasedOnMode.h"

#include "core/HelperFunctionsTQ.h"
#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"
#include "quests/CareerModeMission.h"
#include "quests/MapIcon_Quest.h"
#include "quests/QuestGiverTrigger.h"
#include "quests/QuestManagerScript.h"

namespace {

// Without a manager the total is 0, so every index fails the range check in SetQuestGiverInfo.
int TotalQuests() {
    const QuestManagerScript* manager = QuestManagerScript::instance.get();
    return manager ? manager->totalQuests : 0;
}

}  // namespace

void UpdateQuestGiversBasedOnMode::OnEnable() {
    // Read here because OnEnable runs before Start, which relies on the flag.
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    if (!isCareerMode)
        completed_ = QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript* q) { UpdateQuestGiverInfo(q); });
}

void UpdateQuestGiversBasedOnMode::OnDisable() { completed_.Reset(); }

void UpdateQuestGiversBasedOnMode::Start() {
    if (isCareerMode) return;
    for (const auto& place : cmMissionPositions) place.UpdatePosition();
    const int stored = engine::PlayerPrefs::GetInt(TQConstants::CURRENT_QUEST_INDEX, 0);
    // The stored number counts from 1 and the list from 0: a stored 3 announces entry 2, while 0
    // or no saved value announces entry 0.
    SetQuestGiverInfo(stored > 0 ? stored - 1 : 0);
    for (const auto& giver : cmTrigger) {
        if (!giver) continue;
        // The search includes inactive children, because a hidden giver is shown only further
        // down.
        if (auto* trigger = giver->GetComponentInChildren<QuestGiverTrigger>(true)) trigger->SetEnabled(true);
        // A giver already on show keeps its mission marker as it is.
        if (giver->activeSelf()) continue;
        // The mission givers stand in the open world too; their mission's marker waits for the mission.
        if (auto* mission = giver->GetComponent<CareerModeMission>())
            if (engine::Transform* marker = mission->targetLocationTransform.get()) marker->gameObject().SetActive(false);
        giver->SetActive(true);
    }
}

// Completing quest n announces entry n - 1, as long as n is below the total. With 5 quests,
// completing number 3 announces entry 2, while number 5 changes nothing. A null quest counts as 0
// and is ignored, as are numbers below 2.
void UpdateQuestGiversBasedOnMode::UpdateQuestGiverInfo(QuestScript* completed) {
    const int n = completed ? completed->questNumber : 0;
    if (n < 2) return;
    if (n - 2 < TotalQuests() - 2) SetQuestGiverInfo(n - 1);
}

// The index must fit both the manager's total and the list, which may differ in length; otherwise
// the givers keep what they announced before.
void UpdateQuestGiversBasedOnMode::SetQuestGiverInfo(int index) {
    if (index < 0 || index >= TotalQuests() || index >= static_cast<int>(allQuestInfo.size())) return;
    const AllQuestInfo& info = allQuestInfo[static_cast<std::size_t>(index)];
    for (const auto& giver : openWorldQuestGivers) {
        if (!giver) continue;
        if (auto* icon = giver->GetComponentInChildren<MapIcon_Quest>(true)) {
            icon->idAndModeInfo = info.questInfo;
            icon->spriteInfo = info.spritesInfo;
        }
        if (auto* trigger = giver->GetComponentInChildren<QuestGiverTrigger>(true)) {
            trigger->questInfo = info.questInfo;
            trigger->spriteInfo = info.spritesInfo;
        }
    }
}
