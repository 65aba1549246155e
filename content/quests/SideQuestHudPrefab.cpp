// "SideQuestHud", the side quests' HUD on the quest canvas: instruction, complete and failed panels, the
// timer bar, checkpoint counter and speed text, the death and loading panels, the helicopter buttons, the
// intro call with its objectives and subtitles, the phone button with its hint, and the closing fade. The
// scene hands it to the side-quest manager (content/quests/SideQuests.h).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/quests/SideQuests.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::quests {
namespace {

using namespace engine;
using kit::MakeButton;
using kit::MakeLabel;
using kit::MakeRect;

GameObject& Box(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, const Color& color) {
    Transform& rect = MakeRect(name, parent, pos, size);
    kit::MakePanel("Background", rect, color);
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// A panel with a text and an OK button that hides it.
GameObject& Notice(const std::string& name, Transform& parent, const std::string& text, Vector2 pos,
                   const Color& color) {
    GameObject& box = Box(name, parent, pos, {620, 150}, color);
    MakeLabel("Text", box.transform(), text, {0, 25}, {590, 80}, 24);
    MakeButton("Ok", box.transform(), "OK", {0, -45}, {160, 50}, kit::Call(&box, [](GameObject& b) { b.SetActive(false); }));
    return box;
}

ui::Image& Bar(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
    Transform& bar = MakeRect(name, parent, pos, size);
    kit::MakePanel("Back", bar, kit::colors::kNote);
    ui::Image& fill = kit::MakePanel("Fill", bar, kit::colors::kAccent);
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.SetFillAmount(1.0f);
    return fill;
}

void Build(GameObject& root) {
    Transform& t = root.transform();
    Notice("Instructions", t, "", {0, 250}, kit::colors::kNote);
    Notice("QuestComplete", t, "QUEST COMPLETED", {0, 60}, Color(0.1f, 0.4f, 0.15f, 0.92f));
    Notice("QuestFailed", t, "QUEST FAILED", {0, 60}, Color(0.5f, 0.1f, 0.1f, 0.92f));
    Transform& timer = MakeRect("TimeBar", t, {0, 170}, {420, 26});
    Bar("Bar", timer, {0, 0}, {420, 26});
    timer.gameObject().SetActive(false);
    GameObject& stats = Box("Stats", t, {-480, 170}, {280, 50}, kit::colors::kNote);
    MakeLabel("Text", stats.transform(), "", {0, 0}, {270, 44}, 22);
    MakeLabel("NewQuest", t, "NEW SIDE QUESTS ON THE MAP", {-440, 300}, {380, 34}, 20);

    // The intro quest: objectives on the left, subtitles at the bottom, the call on the right.
    for (int i = 0; i < kObjectiveCount; ++i) {
        GameObject& objective = Box("Objective" + std::to_string(i), t, {-450, 240}, {340, 70}, kit::colors::kNote);
        MakeLabel("Text", objective.transform(), kObjectiveTexts[i], {0, 0}, {330, 64}, 20);
    }
    for (int i = 0; i < kCallerLines; ++i) {
        GameObject& line = Box("CallerLine" + std::to_string(i), t, {0, -250}, {900, 70}, kit::colors::kNote);
        MakeLabel("Text", line.transform(), kCallerTexts[i], {0, 0}, {880, 64}, 22);
    }
    GameObject& playerLine = Box("PlayerLine", t, {0, -250}, {900, 70}, kit::colors::kNote);
    MakeLabel("Text", playerLine.transform(), kPlayerText, {0, 0}, {880, 64}, 22);
    GameObject& call = Box("IncomingCall", t, {440, 120}, {360, 200}, kit::colors::kNote);
    MakeLabel("Title", call.transform(), "INCOMING CALL", {0, 60}, {340, 40}, 26);
    MakeLabel("Caller", call.transform(), "UNKNOWN NUMBER", {0, 15}, {340, 36}, 22);
    MakeButton("Accept", call.transform(), "ANSWER", {-85, -55}, {150, 56}, {});
    MakeButton("Reject", call.transform(), "DECLINE", {85, -55}, {150, 56}, {});
    Transform& phone = MakeRect("Phone", t, {580, 40}, {90, 90});
    MakeButton("MobileBtn", phone, "PHONE", {0, 0}, {90, 70}, {});
    MakeLabel("Hint", phone, "CALLS COME IN HERE", {-150, 0}, {220, 40}, 18).gameObject().SetActive(false);

    // The helicopter: the enter button beside it, the flight HUD while flying.
    MakeButton("EnterHelicopter", t, "FLY HELICOPTER", {420, -160}, {240, 64}, {}).gameObject().SetActive(false);
    GameObject& heliHud = kit::MakeGroup("HelicopterHud", t, false);
    MakeButton("ExitHelicopter", heliHud.transform(), "LEAVE HELICOPTER", {420, -160}, {260, 64}, {});
    MakeLabel("Keys", heliHud.transform(), "W/S FLY, A/D TURN, R/C CLIMB AND SINK", {0, -320}, {700, 34}, 20);

    GameObject& death = kit::MakeGroup("Death", t, false);
    kit::MakePanel("Backdrop", death.transform(), kit::colors::kBackdrop);
    MakeLabel("Text", death.transform(), "", {0, 60}, {1000, 90}, 30);
    MakeButton("Retry", death.transform(), "RETRY", {0, -60}, {240, 70}, {});
    GameObject& loading = kit::MakeGroup("Loading", t, false);
    kit::MakePanel("Backdrop", loading.transform(), kit::colors::kBackground);
    MakeLabel("Text", loading.transform(), "LOADING", {0, 40}, {400, 50}, 30);
    Bar("Bar", loading.transform(), {0, -30}, {600, 30});

    ui::Image& fade = kit::MakePanel("Fade", t, Color(0.0f, 0.0f, 0.0f, 0.0f));
    fade.gameObject().SetActive(false);
}

const bool registered = ContentRegistry::AddPrefab(kit::UiPrefab(kSideQuestHudPrefab, Build));

}  // namespace
}  // namespace content::quests
