// The chapters screen's objects: "ChaptersPanel" (the full-screen list of chapters and quests with its close
// button; paused play shows behind it), "ChapterRow" and "ChapterQuestRow" (the rows it builds),
// "ChaptersButton" (the HUD's open button) and
// "ChapterStartBanner" (the countdown before a new chapter).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/quests/QuestChapters.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "quests/ChapterQuestUIItem.h"
#include "quests/ChapterUIItem.h"

namespace content::quests {
namespace {

using namespace engine;
using kit::MakeButton;
using kit::MakeLabel;
using kit::MakeRect;

// Decoration that takes no pointer hits, so a picture lying over a button or toggle does not
// swallow its clicks. The returned image belongs to its object; the rows keep its address in their
// item.
ui::Image& Picture(const char* name, Transform& parent, Vector2 pos, Vector2 size, const Color& color) {
    auto& image = *MakeRect(name, parent, pos, size).gameObject().AddComponent<ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// The image on the toggle's own object is the area that takes the click, 110 by 44; the label lets
// hits through to it.
ui::Toggle& SmallToggle(const char* name, Transform& parent, const char* caption, Vector2 pos) {
    ui::RectTransform& rt = MakeRect(name, parent, pos, {110, 44});
    rt.gameObject().AddComponent<ui::Image>()->color = kit::colors::kButton;
    auto& toggle = *rt.gameObject().AddComponent<ui::Toggle>();
    MakeLabel("Label", rt, caption, {0, 0}, {110, 44}, 18).raycastTarget = false;
    return toggle;
}

// The constant exists so that AddPrefab runs during static initialisation; the builder itself runs
// later, when the prefab is placed.
const bool panel = ContentRegistry::AddPrefab(kit::UiPrefab("ChaptersPanel", [](GameObject& root) {
    auto& rect = *root.GetComponent<ui::RectTransform>();
    // Anchors from zero to one with no extra size stretch the panel to its parent, whatever the
    // parent's size.
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    Transform& t = root.transform();
    kit::MakePanel("Backdrop", t, kit::colors::kBackdrop);
    MakeLabel("Title", t, "CHAPTERS", {0, 320}, {500, 50}, 34);
    MakeLabel("QuestName", t, "", {0, 280}, {700, 34}, 22);
    ui::RectTransform& list = MakeRect("Chapters", t, {0, -30}, {760, 560});
    auto* layout = list.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 6.0f;
    // Spare height is not shared out among the rows, so a short list stays packed at the top with
    // gaps of 6.
    layout->childForceExpandHeight = false;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    MakeButton("Close", t, "X", {580, 310}, {70, 70}, {});
    root.SetActive(false);
}));

// Fills the fields of ChapterUIItem with the widgets it changes at run time; a widget left out
// here would leave its field unset.
const bool chapterRow = ContentRegistry::AddPrefab(kit::UiPrefab(std::string(kChapterRowPrefab), [](GameObject& root) {
    auto& rect = *root.GetComponent<ui::RectTransform>();
    rect.SetSizeDelta({740, 84});
    Transform& t = root.transform();
    auto* item = root.AddComponent<ChapterUIItem>();
    auto& bar = *root.AddComponent<ui::Image>();
    bar.color = Color::white;
    item->chapterBarImage = &bar;
    // Smaller than the white bar by 8 each way, so (740 - 732) / 2 = 4 units of the bar show
    // around it as a rim. Tinting chapterBarImage therefore colours the border and not the whole
    // row.
    Picture("Plate", t, {0, 0}, {732, 76}, kit::colors::kPanel);
    item->chapterIconImage = &Picture("Icon", t, {-320, 0}, {64, 64}, kit::colors::kAccent);
    item->chapterNumberText = &MakeLabel("Number", t, "", {-170, 18}, {200, 30}, 20);
    item->chapterNameText = &MakeLabel("Name", t, "", {20, -14}, {520, 34}, 18);
    item->chapterLockImage = &Picture("Lock", t, {320, 0}, {40, 40}, Color(0.6f, 0.6f, 0.6f, 1));
    item->chapterCompleteIconImage = &Picture("Complete", t, {270, 0}, {40, 40}, Color(0.2f, 0.8f, 0.3f, 1));
    item->chapterCollapseToggle = &SmallToggle("Quests", t, "QUESTS", {300, 0});
}));

// Narrower than a chapter row by 40, so in the centred list a quest appears indented by 20 on each
// side.
const bool questRow = ContentRegistry::AddPrefab(kit::UiPrefab(std::string(kChapterQuestRowPrefab), [](GameObject& root) {
    auto& rect = *root.GetComponent<ui::RectTransform>();
    rect.SetSizeDelta({700, 60});
    Transform& t = root.transform();
    auto* item = root.AddComponent<ChapterQuestUIItem>();
    ui::Image& bar = *root.AddComponent<ui::Image>();
    bar.color = Color(0.16f, 0.2f, 0.3f, 1);
    item->questSpriteBarImage = &bar;
    // A strip along the left edge: centred at -346 and 8 wide, it runs from -350, the row's edge,
    // to -342.
    ui::Image& outline = Picture("Outline", t, {-346, 0}, {8, 60}, kit::colors::kAccent);
    // Kept as an object, not an image, so that it is shown and hidden through its active state.
    item->outlineImageObject = &outline.gameObject();
    outline.gameObject().SetActive(false);
    item->questSpriteIconImage = &Picture("Icon", t, {-300, 0}, {44, 44}, Color::white);
    item->questNumberText = &MakeLabel("Name", t, "", {-20, 0}, {480, 40}, 19);
    item->coinsText = &MakeLabel("Coins", t, "", {195, 0}, {90, 40}, 20);
    ui::Toggle& task = SmallToggle("Task", t, "TASK", {310, 0});
    // Hidden until the item has a task to offer, like the outline and the task line.
    task.gameObject().SetActive(false);
    item->toggleQuestTaskbutton = &task;
    // The task line; moved under the list right after its row when first shown.
    ui::RectTransform& line = MakeRect("TaskLine", t, {0, -50}, {700, 40});
    line.gameObject().AddComponent<ui::Image>()->color = kit::colors::kNote;
    item->taskText = &MakeLabel("Text", line, "", {0, 0}, {680, 36}, 18);
    // The whole line is stored, so hiding it takes its background and text away together.
    item->taskToggleObject = &line.gameObject();
    line.gameObject().SetActive(false);
}));

// Unlike the panel it opens, this one stays active once placed.
const bool openButton = ContentRegistry::AddPrefab(kit::UiPrefab("ChaptersButton", [](GameObject& root) {
    MakeButton("Open", root.transform(), "CHAPTERS", {0, 0}, {150, 48}, {});
}));

// The child "Banner" is hidden while the root stays active, so showing the countdown means
// activating the child.
const bool banner = ContentRegistry::AddPrefab(kit::UiPrefab("ChapterStartBanner", [](GameObject& root) {
    ui::RectTransform& rt = MakeRect("Banner", root.transform(), {0, 220}, {520, 60});
    rt.gameObject().AddComponent<ui::Image>()->color = kit::colors::kNote;
    MakeLabel("Text", rt, "", {0, 0}, {500, 50}, 28).raycastTarget = false;
    rt.gameObject().SetActive(false);
}));

}  // namespace
}  // namespace content::quests
