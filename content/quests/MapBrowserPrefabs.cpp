// The quest browser's screen objects: "MapQuestBrowser" (on the big map: the category side bar, the details
// panel with its start, abort and restart buttons, the back button and the confirmation dialogue),
// "QuestStartPopup" (the giver's start pop-up on the quest canvas) and "QuestAbortText" (the failed-quest line).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/quests/QuestDetailsSlide.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MapMainCategoryToggle.h"
#include "quests/QuestDetailsUI.h"

namespace content::quests {
namespace {

using namespace engine;
using kit::MakeButton;
using kit::MakeLabel;
using kit::MakeRect;

MapMainCategoryToggle& CategoryToggle(Transform& bar, ui::ToggleGroup& group, const char* name, const char* caption,
                                      MapUISideToggleType type, float y, const char* emptyLine) {
    ui::RectTransform& rt = MakeRect(name, bar, {0, y}, {200, 52});
    auto& back = *rt.gameObject().AddComponent<ui::Image>();
    back.color = kit::colors::kButton;
    auto& toggle = *rt.gameObject().AddComponent<ui::Toggle>();
    toggle.SetGroup(&group);
    ui::Text& label = MakeLabel("Label", rt, caption, {0, 0}, {200, 52}, 20);
    label.raycastTarget = false;
    auto& category = *rt.gameObject().AddComponent<MapMainCategoryToggle>();
    category.toggleType = type;
    category.selectedImages.emplace_back(&label.gameObject());
    // The category's content beside the bar; the other categories' content is scene data to come.
    ui::RectTransform& items = MakeRect(std::string(name) + "Items", bar, {230, 150}, {240, 60});
    if (emptyLine) MakeLabel("Line", items, emptyLine, {0, 0}, {240, 60}, 18).raycastTarget = false;
    items.gameObject().SetActive(type == MapUISideToggleType::QUEST);
    category.toggleItems = &items.gameObject();
    return category;
}

// The manager sits on the root, awake from the start (the giver pop-up starts through it); what the big map
// shows is "Panel", which the maps show and hide with the big map.
void BuildBrowser(GameObject& root) {
    auto* browser = root.AddComponent<MapBasedQuestManager>();
    ui::RectTransform& shown = MakeRect("Panel", root.transform(), {0, 0}, {1280, 720});
    Transform& t = shown;
    MapQuestUI& ui = browser->mapQuestUI;

    // The side bar, QUEST first (its group never has all toggles off while no quest runs).
    ui::RectTransform& bar = MakeRect("SideBar", t, {-520, 120}, {200, 260});
    auto* group = bar.gameObject().AddComponent<ui::ToggleGroup>();
    const struct {
        const char* name;
        const char* caption;
        MapUISideToggleType type;
        const char* empty;
    } rows[] = {{"Quest", "QUESTS", MapUISideToggleType::QUEST, "TAP A QUEST ICON"},
                {"Properties", "PROPERTIES", MapUISideToggleType::PROPERTIES, "NO PROPERTIES YET"},
                {"Subways", "SUBWAYS", MapUISideToggleType::SUBWAYS, "NO SUBWAYS YET"},
                {"Training", "TRAINING", MapUISideToggleType::TRAININGMISSIONS, "NO TRAINING MISSIONS YET"}};
    for (int i = 0; i < 4; ++i)
        ui.mainCategoryToggleList.emplace_back(&CategoryToggle(bar, *group, rows[i].name, rows[i].caption, rows[i].type,
                                                               100.0f - 62.0f * static_cast<float>(i), rows[i].empty));
    if (auto* first = ui.mainCategoryToggleList.front()->gameObject().GetComponent<ui::Toggle>()) first->SetIsOnWithoutNotify(true);

    // The details panel on the right, its buttons clear of the quest dialogue box below it.
    ui::RectTransform& panel = MakeRect("Details", t, {482, 50}, {300, 300});
    kit::MakePanel("Background", panel, kit::colors::kNote);
    auto* details = panel.gameObject().AddComponent<QuestDetailsUI>();
    // It slides in and out with its animator, on unscaled time: the big map keeps the game paused.
    auto* animator = panel.gameObject().AddComponent<Animator>("animators/quest_details");
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    details->detailsAnimator = animator;
    panel.gameObject().AddComponent<QuestDetailsSlide>();
    details->questNameText = &MakeLabel("Name", panel, "", {-20, 115}, {250, 44}, 24);
    ui::RectTransform& icon = MakeRect("Icon", panel, {-100, 45}, {70, 70});
    auto& iconImage = *icon.gameObject().AddComponent<ui::Image>();
    iconImage.color = kit::colors::kAccent;
    details->questIcon = &iconImage;
    details->questDescriptionText = &MakeLabel("Description", panel, "", {40, 45}, {200, 100}, 17);
    MakeLabel("RewardCaption", panel, "REWARD", {-60, -30}, {130, 34}, 20);
    details->rewardText = &MakeLabel("Reward", panel, "", {60, -30}, {120, 34}, 24);
    details->collapseDetailsBtn = &MakeButton("Collapse", panel, "-", {122, 120}, {44, 44}, {});
    ui.btnStart = &MakeButton("Start", panel, "START", {0, -100}, {200, 56}, {});
    ui.btnAbort = &MakeButton("Abort", panel, "ABORT", {-72, -100}, {136, 56}, {});
    ui.btnRestart = &MakeButton("Restart", panel, "RESTART", {72, -100}, {136, 56}, {});
    ui.btnAbort->gameObject().SetActive(false);
    ui.btnRestart->gameObject().SetActive(false);
    ui.questDetailsUI = details;
    panel.gameObject().SetActive(false);

    ui.backToGP = &MakeButton("Back", t, "BACK", {-540, -310}, {160, 56}, {});

    // The confirmation dialogue over everything.
    ui::RectTransform& dialogue = MakeRect("Dialogue", t, {0, 0}, {560, 240});
    kit::MakePanel("Background", dialogue, kit::colors::kPanel);
    ui.mapDialogueText = &MakeLabel("Question", dialogue, "", {0, 50}, {520, 80}, 24);
    ui.confirmAbortQuestButton = &MakeButton("ConfirmAbort", dialogue, "YES", {-100, -60}, {160, 56}, {});
    ui.confirmRestartQuestButton = &MakeButton("ConfirmRestart", dialogue, "YES", {-100, -60}, {160, 56}, {});
    ui.closeDialogueButton = &MakeButton("Close", dialogue, "NO", {100, -60}, {160, 56}, {});
    ui.mapDialogue = &dialogue.gameObject();
    dialogue.gameObject().SetActive(false);
    shown.gameObject().SetActive(false);
}

const bool browser = ContentRegistry::AddPrefab(kit::UiPrefab("MapQuestBrowser", BuildBrowser));

const bool popup = ContentRegistry::AddPrefab(kit::UiPrefab("QuestStartPopup", [](GameObject& root) {
    Transform& t = root.transform();
    ui::RectTransform& panel = MakeRect("Popup", t, {0, -170}, {420, 150});
    kit::MakePanel("Background", panel, kit::colors::kNote);
    ui::RectTransform& icon = MakeRect("Icon", panel, {-150, 10}, {80, 80});
    icon.gameObject().AddComponent<ui::Image>()->color = kit::colors::kAccent;
    MakeLabel("Offer", panel, "NEW QUEST", {50, 45}, {280, 30}, 18);
    MakeLabel("Name", panel, "", {50, 10}, {280, 40}, 26);
    MakeButton("Start", panel, "START", {50, -40}, {180, 50}, {});
    panel.gameObject().SetActive(false);
}));

const bool abortText = ContentRegistry::AddPrefab(kit::UiPrefab("QuestAbortText", [](GameObject& root) {
    ui::Text& text = MakeLabel("Failed", root.transform(), "", {0, 140}, {700, 50}, 34);
    text.color = Color(1.0f, 0.25f, 0.2f, 1);
    text.raycastTarget = false;
    text.gameObject().SetActive(false);
}));

}  // namespace
}  // namespace content::quests
