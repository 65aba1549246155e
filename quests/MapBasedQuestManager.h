#pragma once
// The big map's quest browser (open world, once the map lesson is done): quest icons at the givers open the
// quest's details; start, or while a quest runs abort or restart after a confirmation. Open-world quests are
// started through the open-world manager by their map id - 1 (their giver index), career missions through
// the mission givers by the id itself. The giver pop-up in the world starts through `StartQuestFromGameplay`.
// Static `instance`: the first that wakes.
//
// Choice recorded here: a start by an id that names no giver is passed on as it is; the managers' bounds checks
// make it start nothing (one log line there).
#include <nlohmann/json.hpp>

#include "core/GameModes.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/MapQuestUI.h"
#include "quests/MapUISideToggleType.h"
#include "quests/QuestDetailsButtonType.h"
#include "quests/QuestIDAndModeInfo.h"
#include "quests/QuestSpriteInfo.h"

class MapIcon_Quest;
namespace engine::ui {
class Toggle;
}

class MapBasedQuestManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kAbortQuestion = "DO YOU WANT TO ABORT CURRENT QUEST?";
    static constexpr const char* kRestartQuestion = "DO YOU WANT TO RESTART CURRENT QUEST?";

    static inline engine::Ref<MapBasedQuestManager> instance;
    static inline engine::Event<bool> showBigMapUIEvent;
    static inline engine::Event<SelectedQuestMode> questStartedFromMapEvent;

    MapQuestUI mapQuestUI;
    MapUISideToggleType selectedMainCategory = MapUISideToggleType::NONE;
    bool isQuestActive = false;
    int selectedQuestID = -1;
    QuestIDAndModeInfo idAndModeInfo;
    QuestSpriteInfo spriteInfo;
    engine::Ref<MapIcon_Quest> previousIcon;

    const QuestIDAndModeInfo& IdAndModeInfo() const { return idAndModeInfo; }
    void SetIdAndModeInfo(const QuestIDAndModeInfo& info) { idAndModeInfo = info; }
    const QuestSpriteInfo& SpriteInfo() const { return spriteInfo; }
    void SetSpriteInfo(const QuestSpriteInfo& sprites) { spriteInfo = sprites; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void DetailsButtonClicked(QuestDetailsButtonType type);
    void StartQuestManually() { DetailsButtonClicked(QuestDetailsButtonType::START); }
    void StartQuestFromGameplay();
    QuestScript* GetQuestBasedOnActiveInfo() const;

    // Handlers.
    void ShowQuestDetails(MapIcon_Quest* icon);
    void UpdateQuestAndShowDetailsBasedOnInfo(const QuestIDAndModeInfo& info, const QuestSpriteInfo& sprites);
    void UpdateUIAndDetails(QuestScript* quest);
    void UpdateUIOnQuestAbortOrComplete(QuestScript* quest);
    void UpdateUIOnQuestStart();
    void EnableMapQuestUI();
    void MainToggleClicked(MapMainCategoryToggle* toggle, bool isOn);
    void HideDialogue();

private:
    void ShowDialogue(const char* question, bool abort);
    void StartByMode(SelectedQuestMode mode);
    nlohmann::json DumpJson() const;
    std::vector<engine::Subscription> subscriptions_;
    engine::DumpSection dump_{"mapQuests", [this] { return DumpJson(); }};
};
