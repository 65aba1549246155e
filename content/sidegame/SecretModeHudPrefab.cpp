// "SecretModeHud": placed under the HUD's "SecretModeCanvas". Its root carries the end-of-count handler; the
// children are the two timer displays and the panel "TakingToSecretMode" whose "Play" button loads the zombie
// mode.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/SecretModeHud.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegame/SecretModeTimer.h"
#include "sidegame/SecretModeTimerInteractability.h"
#include "sidegame/StartSecretModeOnTimerComplete.h"
#include "sidegame/TimeManager.h"

namespace content::sidegame {
namespace {

using namespace engine;
using namespace content::kit;

std::function<void()> LoadSecretMode(StartSecretModeOnTimerComplete* starter) {
    return Call(starter, [](StartSecretModeOnTimerComplete& s) { s.LoadSeretMode(); });
}

// A display at the bottom of the screen, between the stick and the action buttons: a strip with the count and a
// play button that shows when the mode waits. Only one of the two is visible at a time, so they share a place.
void Display(const std::string& name, Transform& parent, Vector2 pos, StartSecretModeOnTimerComplete* starter) {
    GameObject& root = MakeRect(name, parent, pos, {560, 56}).gameObject();
    root.AddComponent<ui::Image>()->color = colors::kNote;
    auto* display = root.AddComponent<SecretModeTimerInteractability>();
    display->m_CanvasGroup = root.AddComponent<ui::CanvasGroup>();
    ui::Text& text = MakeLabel("Text", root.transform(), "SECRET MODE IN : --:--", {-60, 0}, {420, 50}, 24);
    text.color = colors::kAccent;
    auto* timer = text.gameObject().AddComponent<SecretModeTimer>();
    timer->parentUIObject = &root;
    ui::Button& play = MakeButton("Play", root.transform(), "PLAY", {220, 0}, {110, 46}, LoadSecretMode(starter));
    play.gameObject().SetActive(false);
    timer->playButtons.push_back(&play);
    display->playButtons.push_back(&play);
    // The dialogue explains the play button while a quest keeps the player in the city.
    timer->onBtnsEnabledEvent.AddListener(Call(timer, [](SecretModeTimer& t) { t.EnableDialogue(); }));
}

void BuildSecretModeHud(GameObject& root) {
    Transform& r = root.transform();
    auto* starter = root.AddComponent<StartSecretModeOnTimerComplete>();
    Display("OpenWorldTimer", r, {0, -315}, starter);
    Display("CareerTimer", r, {0, -315}, starter);

    GameObject& panel = MakePanel("TakingToSecretMode", r, colors::kBackdrop, false).gameObject();
    GameObject& box = MakeRect("Box", panel.transform(), {0, 0}, {820, 320}).gameObject();
    box.AddComponent<ui::Image>()->color = colors::kPanel;
    MakeLabel("Title", box.transform(), "SECRET MODE UNLOCKED!", {0, 95}, {780, 70}, 44).color = colors::kAccent;
    MakeLabel("Line", box.transform(), "The zombies are at the fence. Hold them off!", {0, 15}, {780, 60}, 26);
    MakeButton("Play", panel.transform(), "PLAY", {0, -90}, {260, 80}, LoadSecretMode(starter));
    starter->takingToSecretModePanel = &panel;
}

const bool registered = ContentRegistry::AddPrefab(UiPrefab("SecretModeHud", BuildSecretModeHud));

SecretModeTimerInteractability* DisplayOf(GameObject& hud, const char* name) {
    Transform* t = hud.transform().Find(name);
    return t ? t->gameObject().GetComponent<SecretModeTimerInteractability>() : nullptr;
}

}  // namespace

void BindSecretModeHud(UIManager& ui, GameObject& canvas, GameObject& hud, TimeManager* timer) {
    if (auto* group = canvas.GetComponent<ui::CanvasGroup>()) {
        UIManager::SetGroupVisible(*group, true);
        ui.secretModeCanvasGroup = group;
    }
    ui.secretmodeTimerOpenWorld = DisplayOf(hud, "OpenWorldTimer");
    ui.secretmodeTimerCareerMode = DisplayOf(hud, "CareerTimer");
    if (ui.secretmodeTimerCareerMode) ui.secretmodeTimerCareerMode->DisableInteractability(true);
    if (auto* starter = hud.GetComponent<StartSecretModeOnTimerComplete>()) {
        starter->loadingScreen = timer ? timer->loading : Ref<GameObject>();
    }
}

}  // namespace content::sidegame
