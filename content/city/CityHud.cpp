/*
 * Builds the city's touch interface in code: play controls, quest and map canvases, pause and
 * result panels, offers, notes and the ad break. Small builders make the repeated widgets, and
 * BuildCityHud calls them in dependency order, then hands the results to UIManager,
 * LocalGameManager and GamePlayManager through their public fields. From then on a tap travels
 * from a button's callback to one of those managers, which work on the objects they were given.
 * Callbacks hold a Ref to their target and test it before each call. Some widgets are found by
 * child order or by name, so creation order and object names are part of the contract.
 */
#include "content/city/CityHud.h"

#include <functional>
#include <string>

#include "content/city/AdBreakCountdown.h"
#include "content/city/CityUiKit.h"
#include "core/GamePlayManager.h"
#include "core/GameplayAds.h"
#include "core/LevelCompleteUI.h"
#include "core/LocalGameManager.h"
#include "core/ObjectiveManager.h"
#include "core/ObjectivePanelAnimation.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialMaskUIObject.h"

namespace content::city {

using namespace engine;
using namespace engine::ui;

namespace {

// Black at 70% opacity, so the scene stays faintly visible behind the menus that use it.
const Color kBackdrop(0.0f, 0.0f, 0.0f, 0.7f);
const Color kNote(0.1f, 0.1f, 0.15f, 0.9f);

// A container that draws nothing and takes no taps.
GameObject* Group(const std::string& name, Transform& parent, bool active = true) {
    // Creating the object with a RectTransform is what makes the unchecked cast on the next line
    // valid. Stretched over its parent, the group lets a set of widgets be switched together
    // without shifting their layout.
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
    static_cast<RectTransform&>(go->transform()).StretchToParent();
    go->SetActive(active);
    return go;
}

// A prompt button whose first child is the pointer that shows while it is prompted.
GameObject* PromptButton(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos,
                         bool active) {
    GameObject* go = MakeRect(name, parent, pos, {130, 70});
    // Child order follows creation order, so the pointer has to be made before the label to stay
    // the first child.
    GameObject* pointer = MakeRect("Pointer", go->transform(), {0, 55}, {40, 40});
    pointer->AddComponent<Image>()->color = Color::yellow;
    // The pointer is decoration and must not catch taps.
    pointer->GetComponent<Image>()->raycastTarget = false;
    pointer->SetActive(false);
    go->AddComponent<Image>()->color = Color(0.2f, 0.6f, 0.3f, 0.9f);
    // No click callback is attached here; BuildCityHud passes the finished object to UIManager.
    go->AddComponent<Button>();
    MakeLabel("Label", go->transform(), caption, {0, 0}, {130, 70}, 20);
    go->SetActive(active);
    return go;
}

// A control that reports through a named ButtonHandler instead of a click callback. Two buttons
// may share one name: RUN and CLIMB both use "Sprint", so they feed the same input.
GameObject* HoldButton(const std::string& name, Transform& parent, const std::string& caption,
                       const std::string& buttonName, Vector2 pos) {
    GameObject* go = MakeRect(name, parent, pos, {110, 110});
    go->AddComponent<Image>()->color = Color(0.8f, 0.3f, 0.2f, 0.85f);
    go->AddComponent<ButtonHandler>()->buttonName = buttonName;
    MakeLabel("Label", go->transform(), caption, {0, 0}, {110, 110}, 22);
    return go;
}

// A message strip that starts hidden. Its label must keep the name "Text": BuildCityHud looks it
// up in the prompt note, and PlaceCityHelpers finds it by the path "PromptPopup/Text".
GameObject* Note(const std::string& name, Transform& parent, const std::string& text) {
    GameObject* go = MakeRect(name, parent, {0, 200}, {640, 90});
    go->AddComponent<Image>()->color = kNote;
    MakeLabel("Text", go->transform(), text, {0, 0}, {620, 80}, 26);
    go->SetActive(false);
    return go;
}

// The result screen, shared by the level-complete and the level-fail panels.
GameObject* ResultPanel(const std::string& name, Transform& parent, LocalGameManager& manager) {
    GameObject* panel = MakePanel(name, parent, kBackdrop, false);
    Transform& t = panel->transform();
    auto* screen = panel->AddComponent<LevelCompleteUI>();
    // The two titles share one position, and at first the second is hidden, so just titleBG shows.
    screen->titleBG = MakeLabel("TitleBG", t, "LEVEL COMPLETE", {0, 250}, {800, 90}, 56);
    screen->titleText = MakeLabel("Title", t, "LEVEL COMPLETE", {0, 250}, {800, 90}, 52);
    screen->titleText->gameObject().SetActive(false);
    for (int i = 0; i < 3; ++i) {
        // The offset gives x = -120, 0 and 120 for i = 0, 1 and 2. Names count from 1 while the
        // array counts from 0, so Star1 is stars[0]. The stars start hidden.
        GameObject* star = MakeRect("Star" + std::to_string(i + 1), t, {-120.0f + 120.0f * i, 160}, {80, 80});
        star->AddComponent<Image>()->color = Color::yellow;
        star->SetActive(false);
        screen->stars[static_cast<std::size_t>(i)] = star;
    }
    // Captions stand at x = -150 with their values at x = 150 on the same height. The captions are
    // fixed text; the value labels go into the screen's fields so that it can write to them.
    MakeLabel("TimeCaption", t, "Time", {-150, 80}, {250, 44}, 26);
    screen->time = MakeLabel("Time", t, "0", {150, 80}, {250, 44}, 26);
    MakeLabel("LevelCaption", t, "Level bonus", {-150, 35}, {250, 44}, 26);
    screen->level = MakeLabel("Level", t, "0", {150, 35}, {250, 44}, 26);
    MakeLabel("RewardCaption", t, "Reward", {-150, -10}, {250, 44}, 26);
    screen->rewarde = MakeLabel("Reward", t, "0", {150, -10}, {250, 44}, 26);
    MakeLabel("TotalCaption", t, "Total coins", {-150, -60}, {250, 50}, 30);
    screen->totalCoins_C = MakeLabel("TotalCoins", t, "0", {150, -60}, {250, 50}, 30);
    screen->total = MakeLabel("Total", t, "0", {0, -110}, {250, 40}, 22);

    // The four buttons sit in a group that starts hidden, so the screen can reveal them together
    // through its `buttons` field.
    GameObject* buttons = Group("Buttons", t, false);
    // The callbacks below copy this Ref and test it, which a captured raw pointer would not allow.
    Ref<LevelCompleteUI> ref = screen;
    MakeButton("Home", buttons->transform(), "HOME", {-300, -220}, {180, 70}, [ref] {
        if (ref) ref->homeButtonPressed();
    });
    MakeButton("Retry", buttons->transform(), "RETRY", {-100, -220}, {180, 70}, [ref] {
        if (ref) ref->retryPressed();
    });
    screen->nextButton = &MakeButton("Next", buttons->transform(), "CONTINUE", {100, -220}, {180, 70}, [ref] {
                              if (ref) ref->continuePressed();
                          })->gameObject();
    GameObject* doubleCoins = &MakeButton("DoubleCoins", buttons->transform(), "2X COINS", {300, -220}, {180, 70},
                                          [ref] {
                                              if (ref) ref->DoubleCoinsViedoClick();
                                          })
                                   ->gameObject();
    // Both fields name the same object, so switching either one off hides the same button.
    screen->doubleCoins = doubleCoins;
    screen->doubleCoinsPanel = doubleCoins;
    screen->buttons = buttons;
    (void)manager;
    return panel;
}


// The banner rests shown, and slides out in half a second; the end of the slide-out hides it.
constexpr const char* kObjectivePanelController = R"({
  "name": "ObjectivePanel",
  "layers": [{"name": "Base Layer", "defaultState": "objectivePanelInAnimation", "states": [
    {"name": "objectivePanelInAnimation", "length": 0.5},
    {"name": "objectivePanelOutAnimation", "length": 0.5,
     "events": [{"time": 1.0, "function": "DisablePanel"}]}
  ]}]
})";

// The objective banner at the top of the HUD canvas, with its manager beside it.
void ObjectiveBanner(Transform& h) {
    GameObject* banner = MakeRect("ObjectivePanel", h, {0, 230}, {700, 120});
    banner->AddComponent<Image>()->color = kNote;
    banner->GetComponent<Image>()->raycastTarget = false;
    banner->AddComponent<Animator>()->SetController(
        AnimatorController::Parse(kObjectivePanelController, "ObjectivePanel"));
    banner->AddComponent<ObjectivePanelAnimation>();
    // The manager lives on an object of its own, not on the banner, so it stays active while the
    // banner is switched off.
    auto* objective = GameObject::Create("ObjectiveManager", &h)->AddComponent<ObjectiveManager>();
    objective->missionStatement = MakeLabel("Heading", banner->transform(), "", {0, 30}, {680, 44}, 30);
    objective->txt = MakeLabel("Text", banner->transform(), "", {0, -25}, {680, 50}, 26);
    objective->panel = banner;
    // The banner starts hidden, with both of its labels empty; the manager reaches it through
    // `panel`.
    banner->SetActive(false);
}

// A rewarded offer: watching runs `watch`; closing gives up the offer and lets play go on.
GameObject* Offer(const std::string& name, Transform& h, const std::string& title, std::function<void()> watch) {
    GameObject* offer = MakePanel(name, h, kBackdrop, false);
    MakeLabel("Title", offer->transform(), title, {0, 150}, {900, 80}, 36);
    // Pressing Watch does nothing to the panel or the time scale here; what follows is up to the
    // callback passed in.
    MakeButton("Watch", offer->transform(), "WATCH", {-150, -50}, {240, 80}, std::move(watch));
    Ref<GameObject> self = offer;
    MakeButton("Close", offer->transform(), "CLOSE", {150, -50}, {240, 80}, [self] {
        if (self) self->SetActive(false);
        // Returns the game to normal speed. This stands outside the test, so time runs again even
        // if the panel no longer exists.
        Time::SetTimeScale(1.0f);
    });
    return offer;
}

// The pause manager with the pause menu it shares with the HUD, the loading screen and the rewarded offers.
GamePlayManager* PauseManager(Transform& h, GameObject& pause) {
    // Sits on an object of its own under the HUD canvas, so hiding the pause panel does not switch
    // the manager off.
    auto* gpm = GameObject::Create("GamePlayManager", &h)->AddComponent<GamePlayManager>();
    Ref<GamePlayManager> ref = gpm;
    // Turns a member function without arguments into a button callback:
    // call(&GamePlayManager::AdHealthOnAd) yields a lambda that runs AdHealthOnAd on the manager
    // if it still exists. The inner lambda copies both captures, because it outlives this
    // function.
    auto call = [ref](void (GamePlayManager::*fn)()) {
        return [ref, fn] {
            if (ref) (ref.get()->*fn)();
        };
    };
    // The menu is passed in instead of built here because BuildCityHud gives the same object to
    // UIManager.
    gpm->pausePanel = &pause;
    gpm->rewardWeaponPopUp = Offer("WeaponReward", h, "WATCH A VIDEO FOR THIS WEAPON?",
                                   call(&GamePlayManager::UnlockWeaponOnAd));
    gpm->rewardHealthPopUp = Offer("HealthReward", h, "WATCH A VIDEO FOR FULL HEALTH?",
                                   call(&GamePlayManager::AdHealthOnAd));
    gpm->EnvCarPopUp = Offer("EnvCarPopUp", h, "WATCH A VIDEO FOR THIS CAR?", call(&GamePlayManager::ShowADForPickCars));
    GameObject* loading = MakePanel("Loading", h, Color(0, 0, 0, 1), false);
    MakeLabel("Text", loading->transform(), "LOADING...", {0, 0}, {600, 90}, 48);
    gpm->loadingPanel = loading;
    return gpm;
}

}  // namespace

// Creates a complete new set of canvases on each call and fills the widget fields of `manager`.
// The result carries just the UIManager and the ad break object; the other widgets are reached
// through the managers.
CityHud BuildCityHud(LocalGameManager& manager) {
    CityHud hud;
    Ref<LocalGameManager> lgm = &manager;
    // The same adapter as in PauseManager, here for LocalGameManager; the rate-us buttons use it.
    auto call = [lgm](void (LocalGameManager::*fn)()) {
        return [lgm, fn] {
            if (lgm) (lgm.get()->*fn)();
        };
    };

    // Gameplay canvases, under the HUD manager's own canvas.
    CanvasGroup* gameplay = MakeCanvas("GameplayCanvas", 0);
    Transform& g = gameplay->transform();
    GameObject* robotUI = Group("RobotUI", g);
    GameObject* stickBase = MakeRect("StickBase", robotUI->transform(), {-480, -200}, {220, 220});
    stickBase->AddComponent<Image>()->color = Color(1, 1, 1, 0.25f);
    GameObject* stick = MakeRect("Stick", stickBase->transform(), {0, 0}, {100, 100});
    stick->AddComponent<Image>()->color = Color(1, 1, 1, 0.6f);
    // The joystick component goes on the inner knob, not the base. The base is 220 wide, so its
    // edge is 110 from the centre, and the range of 90 stops 20 short of that.
    auto* joystick = stick->AddComponent<Joystick>();
    joystick->movementRange = 90.0f;
    // Nested in RobotUI: hiding the outer group hides RUN as well, while hiding this one leaves
    // CLIMB and JUMP as they are.
    GameObject* robotFlyingUI = Group("RobotFlyingUI", robotUI->transform());
    GameObject* sprint = HoldButton("Sprint", robotFlyingUI->transform(), "RUN", "Sprint", {420, -60});
    // Takes the same spot as RUN, so it starts hidden; showing both would put one on top of the
    // other.
    GameObject* sprintClimb = HoldButton("SprintClimb", robotUI->transform(), "CLIMB", "Sprint", {420, -60});
    sprintClimb->SetActive(false);
    HoldButton("Jump", robotUI->transform(), "JUMP", "Jump", {540, -60});
    // A child of the gameplay canvas, not of RobotUI, so it stays when RobotUI is hidden.
    GameObject* fire = HoldButton("FireButton", g, "FIRE", "Fire", {520, -200});
    // At 130 against the button's 110, the mask reaches 10 past it on each side. It ignores
    // raycasts, so taps still get to the fire button.
    GameObject* fireMask = MakeRect("FireMask", fire->transform(), {0, 0}, {130, 130});
    fireMask->AddComponent<Image>()->raycastTarget = false;
    auto* mask = fireMask->AddComponent<TutorialMaskUIObject>();
    fireMask->SetActive(false);
    // The first child of the fire button is its pointing finger.
    GameObject* finger = MakeRect("Finger", fire->transform(), {-60, 60}, {50, 50});
    finger->AddComponent<Image>()->raycastTarget = false;
    // The label and the mask were created earlier, so the finger has to be moved to the front to
    // become child 0.
    finger->transform().SetAsFirstSibling();
    finger->SetActive(false);
    GameObject* flyingModeUI = Group("FlyingModeUI", g);
    GameObject* bikeControls = Group("BikeControls", g, false);
    GameObject* carControls = Group("CarControls", g, false);
    // GET OUT and GET IN share one spot and both start hidden. PlaceCityHelpers finds their labels
    // by the paths "GetOutOfCar/Label" and "GetInCar/Label", so renaming them would stop the
    // flashing.
    GameObject* getOut = PromptButton("GetOutOfCar", g, "GET OUT", {560, 120}, false);
    GameObject* getIn = PromptButton("GetInCar", g, "GET IN", {560, 120}, false);
    // A translucent yellow highlight, 10 larger than the car prompts on each side, that lets taps
    // through to them.
    GameObject* carMask = MakeRect("CarButtonMask", g, {560, 120}, {150, 90});
    carMask->AddComponent<Image>()->color = Color(1, 1, 0, 0.2f);
    carMask->GetComponent<Image>()->raycastTarget = false;
    carMask->SetActive(false);
    // Each pair of opposite changes shares a spot: ROBOT and BIKE at x = 420, FLY and LAND at x =
    // 280. The starting flags match robot form, so BIKE and FLY show while ROBOT and LAND wait
    // hidden.
    GameObject* bikeToRobot = PromptButton("BikeToRobot", g, "ROBOT", {420, 120}, false);
    GameObject* robotToBike = PromptButton("RobotToBike", g, "BIKE", {420, 120}, true);
    GameObject* robotToFlying = PromptButton("RobotToFlying", g, "FLY", {280, 120}, true);
    GameObject* flyingToRobot = PromptButton("FlyingToRobot", g, "LAND", {280, 120}, false);
    // Store, Inventory and Shop get no callback here; they are handed to UIManager as objects.
    GameObject* store = &MakeButton("Store", g, "STORE", {-560, 300}, {130, 60}, nullptr)->gameObject();
    GameObject* inventory = &MakeButton("Inventory", g, "WEAPONS", {-420, 300}, {130, 60}, nullptr)->gameObject();
    GameObject* shop = &MakeButton("Shop", g, "SHOP", {-280, 300}, {130, 60}, nullptr)->gameObject();
    Text* points = MakeLabel("Points", g, "0", {0, 310}, {300, 50}, 32);

    CanvasGroup* quest = MakeCanvas("QuestCanvas", 1);
    CanvasGroup* questManager = MakeCanvas("QuestManagerCanvas", 1);
    CanvasGroup* questManagerCM = MakeCanvas("QuestManagerCanvasCM", 1);
    CanvasGroup* map = MakeCanvas("MapCanvas", 2);
    // Map and secret mode start invisible through their alpha, with their objects still active,
    // unlike the panels that start switched off.
    map->SetAlpha(0.0f);
    CanvasGroup* secretMode = MakeCanvas("SecretModeCanvas", 2);
    secretMode->SetAlpha(0.0f);
    CanvasGroup* tutorial = MakeCanvas("TutorialCanvas", 5);

    // The HUD manager's own canvas with the end-of-play panels and notes.
    CanvasGroup* hudGroup = MakeCanvas("HUD", 10);
    Transform& h = hudGroup->transform();
    auto* ui = hudGroup->gameObject().AddComponent<UIManager>();
    Ref<UIManager> uiRef = ui;
    // The same adapter again, for UIManager methods without arguments.
    auto uiCall = [uiRef](void (UIManager::*fn)()) {
        return [uiRef, fn] {
            if (uiRef) (uiRef.get()->*fn)();
        };
    };

    // The pause menu belongs to both managers: the scene manager pauses the sounds and the HUD state, the
    // pause manager reports the menu's analytics and owns restart and home.
    GameObject* pause = MakePanel("Pause", h, kBackdrop, false);
    // The panel has to exist before this call, which stores it, and the menu's buttons come after
    // it because their callbacks need the manager it returns.
    GamePlayManager* gpm = PauseManager(h, *pause);
    Ref<GamePlayManager> gpmRef = gpm;
    MakeLabel("Title", pause->transform(), "PAUSED", {0, 200}, {600, 90}, 56);
    // Each manager is tested separately, so the loss of one does not keep the other from resuming.
    // The pause button below follows the same order, scene manager first.
    MakeButton("Resume", pause->transform(), "RESUME", {0, 60}, {260, 80}, [lgm, gpmRef] {
        if (lgm) lgm->OnResume();
        if (gpmRef) gpmRef->OnResume();
    });
    MakeButton("Restart", pause->transform(), "RESTART", {0, -40}, {260, 80}, [gpmRef] {
        if (gpmRef) gpmRef->Restart();
    });
    MakeButton("Home", pause->transform(), "HOME", {0, -140}, {260, 80}, [gpmRef] {
        if (gpmRef) gpmRef->OnHome();
    });
    // Belongs to the gameplay canvas, but is made here because it needs both managers.
    MakeButton("PauseButton", g, "II", {590, 310}, {70, 70}, [lgm, gpmRef] {
        if (lgm) lgm->OnPause();
        if (gpmRef) gpmRef->OnPause(true);
    });
    GameObject* gamePlay = Group("GamePlay", h);
    // Two separate panels, each with its own LevelCompleteUI, stars and buttons.
    GameObject* levelComplete = ResultPanel("LevelComplete", h, manager);
    GameObject* levelFail = ResultPanel("LevelFail", h, manager);
    GameObject* rewarded = MakePanel("RewardedVideo", h, kBackdrop, false);
    MakeLabel("Title", rewarded->transform(), "WATCH A VIDEO FOR MORE TIME?", {0, 150}, {900, 80}, 36);
    MakeButton("Watch", rewarded->transform(), "WATCH", {-150, -50}, {240, 80}, [lgm, uiRef] {
        // The switch back to play sits in the callback given to the ad call, not in the tap
        // itself, so the tap alone does not change the UI state. The inner lambda takes its own
        // copy of the Ref, since it may run after this handler has returned.
        GameplayAds::showRewardedVideoAds(GameplayAds::Placement::GamePlay, "GamePlay", [uiRef] {
            if (uiRef) uiRef->UIHandler(UIState::gamePlay);
        });
    });
    MakeButton("NoThanks", rewarded->transform(), "NO THANKS", {150, -50}, {240, 80}, [lgm, uiRef] {
        // The scene manager hears of the refusal before the UI moves on to the level-complete
        // state.
        if (lgm) lgm->RewardedVideoPanelClose();
        if (uiRef) uiRef->UIHandler(UIState::levelComplete);
    });
    GameObject* videoPane = MakePanel("LevelCompleteVideo", h, kBackdrop, false);
    GameObject* rateUs = MakePanel("RateUs", h, kBackdrop, false);
    MakeLabel("Title", rateUs->transform(), "ENJOYING THE GAME? RATE US!", {0, 150}, {900, 80}, 36);
    MakeButton("Rate", rateUs->transform(), "RATE", {-150, -50}, {240, 80}, call(&LocalGameManager::OnRateUS));
    MakeButton("Later", rateUs->transform(), "LATER", {150, -50}, {240, 80}, call(&LocalGameManager::OnLater));

    GameObject* videoNotAvailable = Note("VideoNotAvailable", h, "Video not available");
    MakeButton("Close", videoNotAvailable->transform(), "OK", {260, 0}, {80, 60},
               uiCall(&UIManager::OnRewardedVideoClose));
    GameObject* adNotAvailable = Note("AdNotAvailable", h, "Ad not available");
    GameObject* adNotAvailableCareer = Note("AdNotAvailableCareer", h, "Ad not available");
    GameObject* powerUp = MakePanel("PowerUp", h, kBackdrop, false);
    MakeButton("Yes", powerUp->transform(), "YES", {-150, -50}, {240, 80}, uiCall(&UIManager::powerupYesPressed));
    MakeButton("Close", powerUp->transform(), "CLOSE", {150, -50}, {240, 80},
               uiCall(&UIManager::powerUpClosePressed));
    GameObject* reward = MakePanel("Reward", h, kBackdrop, false);
    // The amount is plain text, and the claim callback passes no number on, so changing one side
    // does not change the other.
    MakeLabel("Title", reward->transform(), "REWARD: 7000 COINS", {0, 120}, {800, 80}, 40);
    MakeButton("Claim", reward->transform(), "CLAIM", {0, -60}, {240, 80}, uiCall(&UIManager::RewardClaimed));
    GameObject* prompt = Note("PromptPopup", h, "");
    GameObject* waveComplete = Note("WaveComplete", h, "WAVE COMPLETE");
    MakeButton("Next", waveComplete->transform(), "NEXT", {260, 0}, {80, 60}, uiCall(&UIManager::WaveUIShown));
    ObjectiveBanner(h);
    GameObject* fade = MakePanel("Fade", h, Color(0, 0, 0, 1), false);
    // Lets taps reach what lies beneath while the black panel is shown.
    fade->GetComponent<Image>()->raycastTarget = false;

    // The hand-over happens in one block once the widgets exist. Until it has run, UIManager's
    // fields do not point at them, so a new widget that the manager needs must be created above
    // and assigned here.
    ui->pause = pause;
    ui->gamePlay = gamePlay;
    ui->levelComplete = levelComplete;
    ui->levelFail = levelFail;
    ui->rewardedVideo = rewarded;
    ui->levelCompleteVideoPane = videoPane;
    ui->rateUsPanel = rateUs;
    ui->VideoNotAvailable = videoNotAvailable;
    ui->AdNotAvailable = adNotAvailable;
    ui->AdNotAvailableCareer = adNotAvailableCareer;
    ui->inititalPowerUpPanel = powerUp;
    ui->rewardUIObject = reward;
    ui->promptPopupParent = prompt;
    // Relies on Note naming its label "Text"; the lookup result is used directly.
    ui->promptPopupText = prompt->transform().Find("Text")->gameObject().GetComponent<Text>();
    ui->waveCompleteUI = waveComplete;
    ui->fadeImage = fade;
    ui->shopButton = shop;
    ui->storeButton = store;
    ui->inventoryButton = inventory;
    // Three groups here, but four in manager.canvasGroups below: the quest canvas is left out and
    // reaches UIManager separately as questMachineCanvas.
    ui->gpCanvasGroups = {gameplay, questManager, questManagerCM};
    ui->questMachineCanvas = quest;
    ui->secretModeCanvasGroup = secretMode;
    ui->mapCanvasGroup = map;
    ui->m_QuestManagerCanvasGroup = questManager;
    ui->m_QuestManagerCanvasGroupCM = questManagerCM;
    ui->tutorialCanvas = tutorial;
    ui->robotUI = robotUI;
    ui->robotFlyingUI = robotFlyingUI;
    ui->robotFireButton = fire;
    ui->fireButtonMask = mask;
    ui->flyingModeUI = flyingModeUI;
    ui->robotJoyStick = joystick;
    // The RUN button is passed twice, as its ButtonHandler and, on the next line, as the object to
    // show or hide.
    ui->sprintButton = sprint->GetComponent<ButtonHandler>();
    ui->sprintRObot = sprint;
    ui->sprintClimb = sprintClimb;
    ui->bikeControls = bikeControls;
    ui->carControls = carControls;
    ui->getInOutCarBtn = getOut;
    ui->getInOutCarBtnRobot = getIn;
    ui->carButtonMaskRobot = carMask;
    ui->transformBikeToRobotBtn = bikeToRobot;
    ui->transformRobotToBikeBtn = robotToBike;
    ui->transformRobotToFlyingBtn = robotToFlying;
    ui->transformToRobotFlyingBtn = flyingToRobot;
    ui->objectsToDisableDuringInGameTut = {store, inventory, shop};
    // Unlike the list above, this one leaves the shop button out.
    ui->objectsToDisableDuringQUestInGameTut = {store, inventory};

    manager.textPoints = points;
    manager.canvasGroups = {gameplay, quest, questManager, questManagerCM};

    // The ad break: a countdown over everything, handing back to the scene manager when it closes.
    CanvasGroup* adCanvas = MakeCanvas("AdBreak", 100);
    // The panel itself stays active; the whole canvas is what gets switched on and off.
    GameObject* adPanel = MakePanel("Panel", adCanvas->transform(), Color(0, 0, 0, 0.85f), true);
    // Placed on the canvas object, so the countdown is activated and deactivated together with it.
    auto* countdown = adCanvas->gameObject().AddComponent<AdBreakCountdown>();
    countdown->countdownText = MakeLabel("Countdown", adPanel->transform(), "Ad break", {0, 40}, {800, 90}, 48);
    Ref<AdBreakCountdown> countdownRef = countdown;
    MakeButton("Close", adPanel->transform(), "CONTINUE", {0, -120}, {260, 80}, [countdownRef] {
        if (countdownRef) countdownRef->Close();
    });
    // Switched off last, once the countdown has its label and button. The caller gets this same
    // object as hud.adBreak and can start a break by activating it.
    adCanvas->gameObject().SetActive(false);

    hud.ui = ui;
    hud.adBreak = &adCanvas->gameObject();
    return hud;
}

}  // namespace content::city
