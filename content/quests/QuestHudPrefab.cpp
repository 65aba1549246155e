// The quest HUD: "QuestCallAndDialogue" (on the quest canvas: the incoming call and the dialogue box),
// "QuestStatus" (on the quest manager's canvas: heading, next-quest countdown, content panel) and
// "QuestSkipCutscene" (on the HUD's own canvas, which stays up during cut-scenes); "GeneralDialogue", the
// dialogue box outside the quests (on the quest canvas).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "quests/AnimateQuestHUDOnNextTask.h"
#include "quests/GeneralDialogue.h"
#include "quests/QuestContentPanel.h"
#include "quests/QuestNameTextScript.h"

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
    MakeButton("Answer", call.transform(), "ANSWER", {-120, -60}, {220, 64}, {});
    MakeButton("Decline", call.transform(), "DECLINE", {120, -60}, {220, 64}, {}).gameObject().SetActive(false);

    // After a declined call: the quest waits, and can be started by hand.
    GameObject& cancelled = Box("CancelledMission", t, {440, 120}, {380, 180}, kit::colors::kNote);
    MakeLabel("Name", cancelled.transform(), "", {0, 55}, {360, 36}, 26);
    MakeLabel("Available", cancelled.transform(), "", {0, 10}, {360, 40}, 20);
    MakeButton("Start", cancelled.transform(), "START", {0, -55}, {200, 56}, {});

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
    // The running quest's name above the heading, and the hide-and-show of the status when the quest list
    // changes.
    auto* name = t.gameObject().AddComponent<QuestNameTextScript>();
    name->m_Text = &MakeLabel("QuestName", t, "", {0, 355}, {600, 30}, 22);
    t.gameObject().AddComponent<AnimateQuestHUDOnNextTask>()->hudAnimator =
        t.gameObject().AddComponent<Animator>("animators/quest_hud");
}));

// A dialogue outside the quests: a line, its voice and a continue button once the voice has played.
const bool general = ContentRegistry::AddPrefab(kit::UiPrefab("GeneralDialogue", [](GameObject& root) {
    Transform& t = root.transform();
    GameObject& box = Box("Box", t, {0, -240}, {900, 180}, kit::colors::kNote);
    ui::Text& body = MakeLabel("Body", box.transform(), "", {0, 15}, {860, 100}, 26);
    ui::Button& next = MakeButton("Continue", box.transform(), "CONTINUE", {330, -55}, {200, 56}, {});
    root.AddComponent<AudioSource>()->playOnAwake = false;
    auto* dialogue = root.AddComponent<GeneralDialogue>();
    dialogue->dialogue = &box;
    dialogue->bodyText = &body;
    dialogue->dialogueContinueButton = &next;
}));

const bool skip = ContentRegistry::AddPrefab(kit::UiPrefab("QuestSkipCutscene", [](GameObject& root) {
    MakeButton("Skip", root.transform(), "SKIP", {540, -300}, {160, 60}, {}).gameObject().SetActive(false);
}));

}  // namespace
}  // namespace content::quests
