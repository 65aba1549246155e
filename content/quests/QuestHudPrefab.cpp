// The quest HUD: "QuestCallAndDialogue" (on the quest canvas: the incoming call and the dialogue box),
// "QuestStatus" (on the quest manager's canvas: heading, next-quest countdown, content panel) and
// "QuestSkipCutscene" (on the HUD's own canvas, which stays up during cut-scenes).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/QuestContentPanel.h"

namespace content::quests {
namespace {

using namespace engine;
using kit::MakeButton;
using kit::MakeLabel;
using kit::MakeRect;

GameObject& Box(const char* name, Transform& parent, Vector2 pos, Vector2 size, const Color& color) {
    Transform& rect = MakeRect(name, parent, pos, size);
    kit::MakePanel("Background", rect, color);
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

const bool callAndDialogue = ContentRegistry::AddPrefab(kit::UiPrefab("QuestCallAndDialogue", [](GameObject& root) {
    Transform& t = root.transform();
    GameObject& call = Box("CallPanel", t, {0, 200}, {520, 200}, kit::colors::kNote);
    MakeLabel("Title", call.transform(), "INCOMING CALL", {0, 60}, {480, 40}, 26);
    MakeLabel("Caller", call.transform(), "", {0, 10}, {480, 44}, 32);
    MakeButton("Answer", call.transform(), "ANSWER", {0, -60}, {220, 64}, {});

    GameObject& dialogue = Box("Dialogue", t, {0, -240}, {900, 200}, kit::colors::kNote);
    MakeLabel("Speaker", dialogue.transform(), "", {-300, 70}, {260, 36}, 24);
    MakeLabel("Line", dialogue.transform(), "", {0, 5}, {860, 90}, 26);
    MakeButton("Continue", dialogue.transform(), "CONTINUE", {330, -65}, {200, 56}, {});
}));

const bool status = ContentRegistry::AddPrefab(kit::UiPrefab("QuestStatus", [](GameObject& root) {
    Transform& t = root.transform();
    MakeLabel("Heading", t, "", {0, 320}, {800, 44}, 30).gameObject().SetActive(false);
    GameObject& next = Box("NextQuest", t, {0, 260}, {360, 56}, kit::colors::kNote);
    MakeLabel("Countdown", next.transform(), "", {0, 0}, {340, 48}, 28);
    GameObject& content = Box("QuestContent", t, {-470, 200}, {300, 90}, kit::colors::kNote);
    auto* panel = content.AddComponent<QuestContentPanel>();
    ui::Text& details = MakeLabel("Details", content.transform(), "", {0, 0}, {280, 80}, 20);
    panel->details = &details.gameObject();
}));

const bool skip = ContentRegistry::AddPrefab(kit::UiPrefab("QuestSkipCutscene", [](GameObject& root) {
    MakeButton("Skip", root.transform(), "SKIP", {540, -300}, {160, 60}, {}).gameObject().SetActive(false);
}));

}  // namespace
}  // namespace content::quests
