// "HUD": the HUD manager's own canvas with the end-of-play panels, the notes and popups, the pause menu, the
// reward panel, the objective banner and the fade. The scene hands it the other canvases.
#include "content/ContentRegistry.h"
#include "content/core/HudParts.h"
#include "content/kit/UiKit.h"
#include "core/LocalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Zorvanta.h"

namespace content::core {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

// Builds a small message box that starts hidden, with its label inset 10 units from each side and
// 5 from top and bottom. The label's name "Text" matters: BuildHud finds the prompt's label by it.
GameObject& Note(const std::string& name, Transform& parent, const std::string& text) {
    GameObject& go = MakeRect(name, parent, {0, 200}, {640, 90}).gameObject();
    go.AddComponent<Image>()->color = colors::kNote;
    MakeLabel("Text", go.transform(), text, {0, 0}, {620, 80}, 26);
    go.SetActive(false);
    return go;
}

// Buttons bound to the scene manager reach it when tapped: it is the scene's own, made beside the HUD.
std::function<void()> Manager(void (LocalGameManager::*fn)()) {
    // The closure keeps just the member pointer and looks the manager up on each tap. The HUD can
    // therefore be built before the manager exists, and a tap without one does nothing.
    return [fn] {
        if (LocalGameManager* manager = LocalGameManager::instance.get()) (manager->*fn)();
    };
}

// The HUD manager is added first because the buttons below bind to it and the finished panels are
// stored in its fields. A new panel needs both steps: building it under the canvas and assigning
// it to its field.
void BuildHud(CanvasGroup& canvas) {
    Transform& h = canvas.transform();
    auto* ui = canvas.gameObject().AddComponent<UIManager>();
    // Turns a UIManager method without arguments into a button callback, so the simple buttons
    // need no lambda of their own.
    auto uiCall = [ui](void (UIManager::*fn)()) { return Call(ui, [fn](UIManager& u) { (u.*fn)(); }); };

    ui->pause = &BuildPauseMenu(h);
    ui->gamePlay = &MakeGroup("GamePlay", h);
    // Both results come from one builder and differ here in name alone, so a change to that
    // builder shows on winning and on losing.
    ui->levelComplete = &BuildResultPanel("LevelComplete", h);
    ui->levelFail = &BuildResultPanel("LevelFail", h);

    GameObject& rewarded = MakePanel("RewardedVideo", h, colors::kBackdrop, false).gameObject();
    MakeLabel("Title", rewarded.transform(), "WATCH A VIDEO FOR MORE TIME?", {0, 150}, {900, 80}, 36);
    // Without an ad service the tap does nothing and the panel stays. The video ends later, when
    // the HUD may be gone, so its callback holds a Ref and tests it before returning to the
    // gameplay state.
    MakeButton("Watch", rewarded.transform(), "WATCH", {-150, -50}, {240, 80}, Call(ui, [](UIManager& u) {
                   Zorvanta* ads = Zorvanta::Instance();
                   if (!ads) return;
                   ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay", [ref = Ref<UIManager>(&u)] {
                       if (ref) ref->UIHandler(UIState::gamePlay);
                   });
               }));
    // Refusing tells the scene manager first and then switches to the level-complete state. The
    // switch happens even when there is no scene manager.
    MakeButton("NoThanks", rewarded.transform(), "NO THANKS", {150, -50}, {240, 80}, Call(ui, [](UIManager& u) {
                   if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->RewardedVideoPanelClose();
                   u.UIHandler(UIState::levelComplete);
               }));
    ui->rewardedVideo = &rewarded;
    ui->levelCompleteVideoPane = &MakePanel("LevelCompleteVideo", h, colors::kBackdrop, false).gameObject();
    GameObject& rateUs = MakePanel("RateUs", h, colors::kBackdrop, false).gameObject();
    MakeLabel("Title", rateUs.transform(), "ENJOYING THE GAME? RATE US!", {0, 150}, {900, 80}, 36);
    MakeButton("Rate", rateUs.transform(), "RATE", {-150, -50}, {240, 80}, Manager(&LocalGameManager::OnRateUS));
    MakeButton("Later", rateUs.transform(), "LATER", {150, -50}, {240, 80}, Manager(&LocalGameManager::OnLater));
    ui->rateUsPanel = &rateUs;

    // Closing the note shrinks it away (its tweens with id "2") as it hides.
    GameObject& videoNotAvailable = Note("VideoNotAvailable", h, "Video not available");
    auto* shrink = videoNotAvailable.AddComponent<TweenAnimation>();
    shrink->id = "2";
    shrink->endValue = 0.0f;
    shrink->duration = 0.25f;
    MakeButton("Close", videoNotAvailable.transform(), "OK", {260, 0}, {80, 60},
               uiCall(&UIManager::OnRewardedVideoClose));
    ui->VideoNotAvailable = &videoNotAvailable;
    ui->AdNotAvailable = &Note("AdNotAvailable", h, "Ad not available");
    ui->AdNotAvailableCareer = &Note("AdNotAvailableCareer", h, "Ad not available");
    GameObject& powerUp = MakePanel("PowerUp", h, colors::kBackdrop, false).gameObject();
    MakeButton("Yes", powerUp.transform(), "YES", {-150, -50}, {240, 80}, uiCall(&UIManager::powerupYesPressed));
    MakeButton("Close", powerUp.transform(), "CLOSE", {150, -50}, {240, 80}, uiCall(&UIManager::powerUpClosePressed));
    ui->inititalPowerUpPanel = &powerUp;
    ui->rewardUIObject = &BuildRewardPanel(h);
    // The prompt starts with empty text, and its label is kept separately so that the words can be
    // changed for each prompt. The lookup relies on the child name given in Note.
    GameObject& prompt = Note("PromptPopup", h, "");
    ui->promptPopupParent = &prompt;
    ui->promptPopupText = prompt.transform().Find("Text")->gameObject().GetComponent<Text>();
    // The Next button is a child of the note, so it appears and disappears with it.
    GameObject& waveComplete = Note("WaveComplete", h, "WAVE COMPLETE");
    MakeButton("Next", waveComplete.transform(), "NEXT", {260, 0}, {80, 60}, uiCall(&UIManager::WaveUIShown));
    ui->waveCompleteUI = &waveComplete;
    BuildObjectiveBanner(h);
    // The fade covers the screen, so it must not be a raycast target: otherwise it would take the
    // taps meant for the controls under it, even while fully transparent.
    Image& fade = MakePanel("Fade", h, Color(0, 0, 0, 1), false);
    fade.raycastTarget = false;
    ui->fadeImage = &fade.gameObject();
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("HUD", 10, BuildHud));

}  // namespace
}  // namespace content::core
