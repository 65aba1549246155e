/*
 * Switches the gameplay HUD by activating objects and by showing or hiding canvas groups together
 * with their ray-casters. `Awake` caches the manager's own canvas parts, `OnEnable` ties the
 * handlers to quest, vehicle, focus and reward events, and `OnDisable` cuts those ties. Two
 * handlers leave state for later calls: the cached quest panel follows the gameplay canvases, and
 * the active quest decides whose vehicle ends the get-in prompt. Scene references are checked
 * before use, so an unset one costs just its own step. Pulses loop without end, so a prompt needs
 * a later call that stops it.
 */
#include "core/UIManager.h"

#include "city/DriveVehicleScript.h"
#include "city/QuestDriveableVehicle.h"
#include "core/DisableGPUIOnEnable.h"
#include "core/EnableRewardUIObject.h"
#include "core/HelperFunctionsTQ.h"
#include "core/LocalGameManager.h"
#include "core/EnableDisableCP.h"
#include "core/EnableGivenObjectOnAwake.h"
#include "core/EnableDisableGivenObjects.h"
#include "core/DestroyObjectsOnStart.h"
#include "core/DisableObjectBasedOnMode.h"
#include "core/DestroyModeRelatedObjectsIfNotSelected.h"
#include "core/Get_ActivePlayer.h"
#include "core/UnParent.h"
#include "core/InstantiateEnvironment.h"
#include "core/RewardPanel.h"
#include "core/TQConstants.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Joystick.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "hero/FocusableObject.h"
#include "hero/PlayerManager.h"
#include "platform/analytics/ByteBrew.h"
#include "quests/QuestContentPanel.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestMessageBus.h"
#include "quests/QuestScript.h"
#include "services/CustomAdsManager.h"
#include "services/RemoteValues.h"
#include "sidegame/SecretModeTimerInteractability.h"
#include "tutorials/TutorialMaskUIObject.h"

namespace {
constexpr float kFireButtonProminenceDelay = 1.5f;
constexpr float kAdNoteSeconds = 0.5f;
constexpr float kControlsReshowDelay = 2.0f;
constexpr float kEquipTutorialDelay = 4.0f;
}  // namespace

void UIManager::Awake() {
    instance = this;
    m_UIManagerCanvasGroup = GetComponent<engine::ui::CanvasGroup>();
    m_UIManagerGraphicsRayCaster = GetComponent<engine::ui::GraphicRaycaster>();
}

void UIManager::OnEnable() {
    // Sent again on each enable once the pref is 1; a missing pref reads as 0 and sends nothing.
    if (engine::PlayerPrefs::GetInt(TQConstants::TUTORIAL_DONE_PREF, 0) == 1)
        platform::bytebrew::ByteBrew::NewProgressionEvent(platform::bytebrew::ProgressionType::Completed, "MainMenu",
                                                         "1");
    // A copy taken once per enable. `EnableSecretModeCanvasGroup` relies on it, while
    // `CheckIfCanEnableButton` asks for the mode afresh.
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    // Dropping earlier handles first keeps a repeated enable from running a handler twice per
    // event.
    subscriptions_.clear();
    subscriptions_.push_back(QuestContentPanel::questContentEnabledEvent.Subscribe(
        this, [this](engine::GameObject* panel, const std::string& details) { CacheQuestPanel(panel, details); }));
    subscriptions_.push_back(QuestScript::MakeFireButtonProminentEvent.Subscribe(
        this, [this](bool prominent) { MakeRobotFireButtonProminent(prominent); }));
    subscriptions_.push_back(
        QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* quest) { CacheActiveQuest(quest); }));
    subscriptions_.push_back(QuestManagerScript::QuestCompleteEvent.Subscribe(
        this, [this](QuestScript* quest) { ResetControllersUI(quest); }));
    subscriptions_.push_back(RewardPanel::panelClosedEvent.Subscribe(this, [this] { RewardClaimed(); }));
    // The event may carry a null object, so that case is settled before its game object is taken.
    subscriptions_.push_back(FocusableObject::focusableObjectActivatedEvent.Subscribe(
        this, [this](FocusableObject* obj, bool enable) {
            DisableRobotControls(obj ? &obj->gameObject() : nullptr, enable);
        }));
    subscriptions_.push_back(DisableGPUIOnEnable::onDisableGPUIObjectEnabledEvent.Subscribe(
        this, [this](bool overlayOpen) { DisableGPUIExceptUIManager(overlayOpen); }));
    subscriptions_.push_back(EnableRewardUIObject::enableRewardObjectEvent.Subscribe(this, [this] { EnableRewardUI(); }));
    // Picks the two-argument overload, which first checks the vehicle; the one without arguments
    // ends the prompts at once.
    subscriptions_.push_back(DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { DisableGetInCarButtonAnimation(inVehicle, vehicle); }));
}

// The handlers capture `this`, so their subscriptions must not outlast the enabled manager.
void UIManager::OnDisable() { subscriptions_.clear(); }

// Counts the handles that still report active, so one that has ended is left out even while it
// sits in the list.
int UIManager::subscriptionCount() const {
    int count = 0;
    for (const auto& s : subscriptions_)
        if (s.active()) ++count;
    return count;
}

// --- helpers ---

void UIManager::SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A button without children is passed over, since there is no child 0 to switch.
void UIManager::SetFirstChildActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (!go || go->transform().childCount() == 0) return;
    go->transform().GetChild(0)->gameObject().SetActive(active);
}

// Alpha changes just the look, so the ray-caster is switched with it; otherwise a hidden canvas
// could still take touches.
void UIManager::SetGroupVisible(engine::ui::CanvasGroup& group, bool visible) {
    group.SetAlpha(visible ? 1.0f : 0.0f);
    if (auto* caster = group.GetComponent<engine::ui::GraphicRaycaster>()) caster->SetEnabled(visible);
}

void UIManager::StartPulse(engine::GameObject* button) {
    if (!button) return;
    engine::Transform& t = button->transform();
    // Restart rather than stack: a second endless tween on the same scale would fight the first forever.
    engine::Tweens::Kill(t);
    // From a scale of 1.0 the button reaches 1.2 after 0.5 s and is back after 1 s. Unscaled
    // updates keep it moving even at time scale 0.
    engine::Tweens::Scale(t, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
}

void UIManager::StopPulse(engine::GameObject* button) {
    if (button) engine::Tweens::Kill(button->transform());
}

// --- HUD states ---

void UIManager::UIHandler(UIState state) {
    // The panel is chosen first and shown last, so a state without a case returns before anything
    // has been hidden.
    engine::Ref<engine::GameObject> panel;
    bool gameOver = false;
    switch (state) {
        case UIState::pause: panel = pause; break;
        case UIState::gamePlay:
        case UIState::resume: panel = gamePlay; break;
        case UIState::levelComplete:
            panel = levelComplete;
            gameOver = true;
            break;
        case UIState::levelFail:
            panel = levelFail;
            gameOver = true;
            break;
        case UIState::rewardedVideo: panel = rewardedVideo; break;
        case UIState::rateUS: panel = rateUsPanel; break;
        default: return;
    }
    // Raised for a win as well as a loss, and before the panels switch.
    if (gameOver && LocalGameManager::instance) LocalGameManager::instance->InvokeGameOverEvent();
    ResetAll();
    SetActive(panel, true);
}

// Also closes `levelCompleteVideoPane`, which `UIHandler` itself does not show, so a pane opened
// elsewhere goes away with the next state change.
void UIManager::ResetAll() {
    for (auto* p : {&pause, &gamePlay, &levelComplete, &levelFail, &rewardedVideo, &levelCompleteVideoPane,
                    &rateUsPanel})
        SetActive(*p, false);
}

// --- canvas switching ---

void UIManager::RenderAllGameplayCanvases(bool render) {
    for (auto& group : gpCanvasGroups) {
        // A destroyed canvas is skipped; the rest of the HUD still follows.
        if (!group) continue;
        SetGroupVisible(*group, render);
        engine::GameObject& go = group->gameObject();
        // Inactive objects still get their alpha and ray-caster set above; only the toggler is
        // held back until the object is active in the hierarchy.
        if (go.activeInHierarchy()) {
            if (auto* toggler = go.GetComponent<EnableDisableGivenObjects>()) toggler->EnableObjects(render);
        }
    }
    // Just the alpha follows here; a ray-caster on the quest panel keeps its state.
    if (m_questContentCanvasGroup) m_questContentCanvasGroup->SetAlpha(render ? 1.0f : 0.0f);
    // The store button goes with the canvases, so a caller that wants it otherwise has to set it
    // after this call.
    SetActive(storeButton, render);
}

void UIManager::RenderQuestCanvas(bool render) {
    if (questMachineCanvas) SetGroupVisible(*questMachineCanvas, render);
}

void UIManager::EnableSpecificCanvasGroup(engine::ui::CanvasGroup* group, bool enable) {
    if (group) SetGroupVisible(*group, enable);
}

// Switches the canvases of both quest managers without asking for the mode; the one that is absent
// is passed over.
void UIManager::RenderQMCanvas(bool render) {
    if (m_QuestManagerCanvasGroup) SetGroupVisible(*m_QuestManagerCanvasGroup, render);
    if (m_QuestManagerCanvasGroupCM) SetGroupVisible(*m_QuestManagerCanvasGroupCM, render);
}

void UIManager::EnableMapCanvas(bool enable) {
    if (mapCanvasGroup) SetGroupVisible(*mapCanvasGroup, enable);
}

void UIManager::EnableUIManagerCanvas(bool enable) {
    // With only one of the two parts found in `Awake` nothing is changed, so look and input are
    // not switched apart from each other.
    if (!m_UIManagerCanvasGroup || !m_UIManagerGraphicsRayCaster) return;
    m_UIManagerCanvasGroup->SetAlpha(enable ? 1.0f : 0.0f);
    m_UIManagerGraphicsRayCaster->SetEnabled(enable);
}

// The exact comparison holds because `EnableUIManagerCanvas` writes 1 or 0; a partly faded or
// uncached canvas counts as disabled.
bool UIManager::isUIManagerCanvasEnabled() const {
    return m_UIManagerCanvasGroup && m_UIManagerCanvasGroup->alpha() == 1.0f;
}

void UIManager::EnableTutorialCanvas(bool enable) {
    if (!tutorialCanvas) return;
    // The tutorial canvas stays visible; only its input is switched.
    tutorialCanvas->SetAlpha(1.0f);
    if (auto* caster = tutorialCanvas->GetComponent<engine::ui::GraphicRaycaster>()) caster->SetEnabled(enable);
}

void UIManager::RenderUIForTutorial(bool render) {
    // Narrower than `RenderAllGameplayCanvases`: togglers, the quest panel and the store button
    // stay as they are.
    for (auto& group : gpCanvasGroups)
        if (group) SetGroupVisible(*group, render);
    // Has to follow the loop, since the manager's own group may be one of those just hidden.
    EnableUIManagerCanvas(true);
    // Runs opposite to the canvases: `render` true hides the listed objects, false shows them.
    for (auto& go : objectsToDisableDuringInGameTut) SetActive(go, !render);
}

void UIManager::RenderUIForQuestTutorial(bool render) {
    for (auto& group : gpCanvasGroups)
        if (group) SetGroupVisible(*group, render);
    EnableUIManagerCanvas(true);
    for (auto& go : objectsToDisableDuringQUestInGameTut) SetActive(go, !render);
    // The map is shown for both values of `render`, so this too must come after the loop that may
    // have hidden it.
    if (mapCanvasGroup) SetGroupVisible(*mapCanvasGroup, true);
}

void UIManager::EnableSecretModeCanvasGroup() {
    // `EnableOpenWorldTimer` passes the same two timers the opposite values, so the later of the
    // two calls decides. Outside career mode the timers are left alone and just the canvas
    // appears.
    if (isCareerMode) {
        if (secretmodeTimerCareerMode) secretmodeTimerCareerMode->DisableInteractability(false);
        if (secretmodeTimerOpenWorld) secretmodeTimerOpenWorld->DisableInteractability(true);
    }
    if (secretModeCanvasGroup) SetGroupVisible(*secretModeCanvasGroup, true);
}

void UIManager::EnableOpenWorldTimer() {
    if (secretmodeTimerCareerMode) secretmodeTimerCareerMode->DisableInteractability(true);
    if (secretmodeTimerOpenWorld) secretmodeTimerOpenWorld->DisableInteractability(false);
}

// --- hero and vehicle controls ---

void UIManager::EnableRobotControls(bool enable) {
    SetActive(robotUI, enable);
    SetActive(robotFireButton, enable);
}

// Note the inversion: the object shows while `isFlying` is false.
void UIManager::UpdateFlyingUI(bool isFlying) { SetActive(robotFlyingUI, !isFlying); }

void UIManager::EnableClimbingSprint(bool enable) {
    // Both buttons must be set or neither changes; a switch therefore ends with exactly one of
    // them active.
    if (!sprintRObot || !sprintClimb) return;
    sprintClimb->SetActive(enable);
    sprintRObot->SetActive(!enable);
}

void UIManager::ResetSprintInput() {
    if (sprintButton) sprintButton->SetUpState();
}

void UIManager::ResetRobotJoyStickInputs() {
    if (!robotJoyStick) return;
    // A release event with default data ends the drag at once, without waiting for the finger to
    // lift.
    engine::ui::PointerEventData release;
    robotJoyStick->OnPointerUp(release);
}

// Takes no arguments so that `ENGINE_INVOKE` can schedule it; it brings back the controls that
// `GetOutOfVehiclePrompt` hides.
void UIManager::EnableControlBtns() {
    SetActive(bikeControls, true);
    SetActive(carControls, true);
}

// --- transformation and vehicle prompts ---

void UIManager::EnableAllTransformationButtons(bool enable) {
    SetActive(transformRobotToBikeBtn, enable);
    SetActive(transformRobotToFlyingBtn, enable);
}

// Covers the bike-to-robot button as well, which `EnableAllTransformationButtons` leaves out in
// spite of its name.
void UIManager::EnableTransformationButtons(bool enable) {
    SetActive(transformBikeToRobotBtn, enable);
    SetActive(transformRobotToBikeBtn, enable);
    SetActive(transformRobotToFlyingBtn, enable);
}

void UIManager::EnableTTBikeBtn(bool enable) { SetActive(transformRobotToBikeBtn, enable); }

void UIManager::EnableButton(engine::GameObject* button, bool enable) {
    if (button) button->SetActive(enable);
}

void UIManager::GetInVehiclePrompt(PlayerKind playerState, bool playerInVehicleArea) {
    // Other kinds return with the HUD untouched, even when the area is left. A pulse begun on foot
    // is then ended by `DisableGetInCarButtonAnimation`.
    if (playerState != PlayerKind::robot) return;
    SetActive(robotUI, !playerInVehicleArea);
    SetActive(robotFireButton, !playerInVehicleArea);
    if (playerInVehicleArea)
        StartPulse(getInOutCarBtnRobot.get());
    else
        StopPulse(getInOutCarBtnRobot.get());
    SetActive(getInOutCarBtnRobot, playerInVehicleArea);
    SetActive(carButtonMaskRobot, playerInVehicleArea);
}

void UIManager::GetOutOfVehiclePrompt(PlayerKind playerState) {
    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::GameObject> button;
    if (playerState == PlayerKind::car) {
        controls = carControls;
        button = getInOutCarBtn;
    } else if (playerState == PlayerKind::bike) {
        controls = bikeControls;
        button = transformBikeToRobotBtn;
    } else {
        return;
    }
    // The driving controls stay hidden until another call, such as `ResetControllersUI`, shows
    // them again.
    SetActive(controls, false);
    StartPulse(button.get());
    SetActive(button, true);
    // The highlight is a separate child, so it has to be switched on besides the button; the
    // `Disable...Animation` methods switch it off.
    SetFirstChildActive(button, true);
}

void UIManager::TransformToRobotPrompt(bool enable) {
    SetActive(flyingModeUI, !enable);
    SetActive(storeButton, !enable);
    SetActive(inventoryButton, !enable);
    SetActive(robotFireButton, false);
    SetActive(transformToRobotFlyingBtn, enable);
    SetFirstChildActive(transformToRobotFlyingBtn, enable);
    StartPulse(transformToRobotFlyingBtn.get());
}

// Ends the prompts on both sides, the hero's get-in button and the car's own button. The buttons
// themselves stay active or inactive as they were; only the mask and the highlight go.
void UIManager::DisableGetInCarButtonAnimation() {
    StopPulse(getInOutCarBtnRobot.get());
    SetActive(carButtonMaskRobot, false);
    SetActive(carControls, true);
    StopPulse(getInOutCarBtn.get());
    SetFirstChildActive(getInOutCarBtn, false);
}

// For callers that want the prompts gone but the bike and car controls left alone;
// `DisableTransformationButtonAnimations` adds their delayed return.
void UIManager::DisableTransformationButtonAnimationsOnly() {
    StopPulse(transformBikeToRobotBtn.get());
    StopPulse(getInOutCarBtn.get());
    SetFirstChildActive(transformBikeToRobotBtn, false);
    SetFirstChildActive(getInOutCarBtn, false);
}

void UIManager::DisableTransformationButtonAnimations() {
    DisableTransformationButtonAnimationsOnly();
    // The timer shows both control sets whatever happens in those 2 s, so hiding them in the
    // meantime does not last.
    ENGINE_INVOKE(EnableControlBtns, kControlsReshowDelay);
}

// Without a manager or a current quest the answer is yes; only a quest that has its own vehicle
// says no.
bool UIManager::CheckIfCanEnableButton() const {
    const QuestScript* quest = nullptr;
    // A selected career quest counts like career mode here. If the career manager is absent, the
    // other manager is not asked instead.
    if (HelperFunctionsTQ::isCareerMode() || HelperFunctionsTQ::IsCareerModeQuestSelected()) {
        if (QuestManagerScriptCareerMode::instance)
            quest = QuestManagerScriptCareerMode::instance->activeCustomQuest.get();
    } else if (QuestManagerScript::instance) {
        quest = QuestManagerScript::instance->GetCurrentQuest();
    }
    return !quest || !quest->HasQuestVehicle();
}

// --- notes, popups and rewards ---

void UIManager::EnablePromptPopup(const std::string& msg) {
    if (promptPopupText) promptPopupText->text = msg;
    SetActive(promptPopupParent, true);
}

void UIManager::VideoNotAvailablePanelShow() { SetActive(VideoNotAvailable, true); }

void UIManager::OnRewardedVideoClose() {
    if (!VideoNotAvailable) return;
    engine::TweenAnimation::PlayById(*VideoNotAvailable, "2");
    StartCoroutine(HideNextFrame(VideoNotAvailable));
}

// Resumes one frame later. The panel comes in by value because the coroutine outlives the call,
// and `SetActive` skips it if it has been destroyed by then.
engine::Coroutine UIManager::HideNextFrame(engine::Ref<engine::GameObject> panel) {
    co_await nullptr;
    SetActive(panel, false);
}

engine::Coroutine UIManager::ShowBriefly(engine::Ref<engine::GameObject> panel) {
    SetActive(panel, true);
    co_await engine::WaitForSeconds(kAdNoteSeconds);
    SetActive(panel, false);
}

void UIManager::AdNotavailable() { StartCoroutine(ShowBriefly(AdNotAvailable)); }
void UIManager::AdNotavailableCareer() { StartCoroutine(ShowBriefly(AdNotAvailableCareer)); }

void UIManager::powerUpClosePressed() {
    SetActive(inititalPowerUpPanel, false);
    // Ends any slowed or stopped time from while the panel was open; the yes button does the same.
    engine::Time::SetTimeScale(1.0f);
}

void UIManager::powerupYesPressed() {
    SetActive(inititalPowerUpPanel, false);
    CustomAdsManager::ShowRewardedVideo();
    CustomAdsManager::loadRewardedVideo();
    engine::Time::SetTimeScale(1.0f);
}

void UIManager::EnableWaveCompleteUI() { SetActive(waveCompleteUI, true); }

void UIManager::WaveUIShown() {
    SetActive(waveCompleteUI, false);
    // Sent once the note is hidden, so a quest step that listens for it starts with the panel
    // gone.
    QuestMessageBus::Send("Spawn:Wave");
}

// A wrapper without arguments, which lets `RewardClaimed` schedule the message through
// `ENGINE_INVOKE`.
void UIManager::StartEquipWeaponTutorial() { QuestMessageBus::Send("Conversation:Complete"); }

// --- event handlers ---

void UIManager::CacheQuestPanel(engine::GameObject* newPanel, const std::string& /*details*/) {
    // A null panel, or one without a canvas group, clears the cache, and
    // `RenderAllGameplayCanvases` then has no quest panel to fade.
    m_questContentCanvasGroup = newPanel ? newPanel->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

// Read by the two-argument `DisableGetInCarButtonAnimation`. The next enabled quest replaces it;
// completing a quest does not clear it.
void UIManager::CacheActiveQuest(QuestScript* activeQuest) { m_ActiveQuest = activeQuest; }

void UIManager::MakeRobotFireButtonProminent(bool makeProminent) {
    // A sequence still waiting must end first, or its late steps could bring the mask back after a
    // call that turned it off. The name has to match the one used to start it.
    StopCoroutine("FireButtonProminence");
    StartCoroutine("FireButtonProminence", FireButtonProminence(makeProminent));
}

engine::Coroutine UIManager::FireButtonProminence(bool makeProminent) {
    SetActive(robotUI, !makeProminent);
    engine::ui::Button* fire = robotFireButton ? robotFireButton->GetComponent<engine::ui::Button>() : nullptr;
    // Kept as a reference across the wait: the button may be destroyed in those 1.5 s, which a raw
    // pointer would not notice.
    engine::Ref<engine::ui::Button> fireRef = fire;
    if (!makeProminent) {
        SetFirstChildActive(robotFireButton, false);
        if (fireButtonMask) fireButtonMask->gameObject().SetActive(false);
        co_return;
    }
    // Presses are blocked through the wait, up to the moment the mask and the highlight appear.
    if (fireRef) fireRef->SetInteractable(false);
    co_await engine::WaitForSeconds(kFireButtonProminenceDelay);
    if (fireRef) fireRef->SetInteractable(true);
    if (fireButtonMask) fireButtonMask->gameObject().SetActive(true);
    SetFirstChildActive(robotFireButton, true);
}

void UIManager::ResetControllersUI(QuestScript* completedQuest) {
    // A quest with its own vehicle may end with the hero controls hidden by its prompts, so they
    // are restored here; other quests leave them as they are.
    if (completedQuest && completedQuest->HasQuestVehicle()) {
        SetActive(robotUI, true);
        const bool flying = PlayerManager::instance && PlayerManager::instance->isRobotFlying();
        // In flight the fire button keeps its state, in line with `DisableRobotControls`, which
        // hides it then. A missing player manager counts as not flying.
        if (!flying) SetActive(robotFireButton, true);
        DisableGetInCarButtonAnimation();
    }
    SetActive(carControls, true);
    if (getInOutCarBtn)
        if (auto* button = getInOutCarBtn->GetComponent<engine::ui::Button>()) button->SetInteractable(true);
    SetActive(bikeControls, true);
    DisableTransformationButtonAnimations();
}

// Ends the prompts only when the vehicle entered is the active quest's own, matched by the address
// of its transform. Getting out, or entering another vehicle, changes nothing.
void UIManager::DisableGetInCarButtonAnimation(bool inVehicle, engine::Transform* vehicle) {
    if (!inVehicle || !vehicle || !m_ActiveQuest || !m_ActiveQuest->questVehicle) return;
    if (&m_ActiveQuest->questVehicle->transform() == vehicle) DisableGetInCarButtonAnimation();
}

void UIManager::DisableRobotControls(engine::GameObject* /*focusedObject*/, bool enableFocus) {
    const bool flying = PlayerManager::instance && PlayerManager::instance->isRobotFlying();
    // In flight the fire button goes off for both values of `enableFocus` and `robotUI` is not
    // touched; otherwise both follow the focus. The store button follows it in either case.
    if (flying) {
        SetActive(robotFireButton, false);
    } else {
        SetActive(robotUI, !enableFocus);
        SetActive(robotFireButton, !enableFocus);
    }
    SetActive(storeButton, !enableFocus);
}

void UIManager::DisableGPUIExceptUIManager(bool disable) {
    RenderAllGameplayCanvases(!disable);
    RenderQuestCanvas(!disable);
    // Must come after the canvas sweep, which may have hidden this canvas; it stays on whether the
    // overlay opens or closes.
    EnableUIManagerCanvas(true);
    SetActive(storeButton, !disable);
}

void UIManager::EnableRewardUI() {
    // Checked before the canvases are hidden, as the player would otherwise be left with neither
    // HUD nor reward.
    if (!rewardUIObject) return;
    RenderAllGameplayCanvases(false);
    rewardUIObject->SetActive(true);
}

void UIManager::RewardClaimed() {
    // With 7000 coins the label reads "+7000".
    const std::string text = "+" + std::to_string(kRewardCoins);
    if (LocalGameManager::instance)
        LocalGameManager::instance->AddPointsAtCentre(kRewardCoins, text);
    SetActive(rewardUIObject, false);
    RenderAllGameplayCanvases(true);
    SetActive(transformRobotToBikeBtn, true);
    SetActive(transformRobotToFlyingBtn, true);
    const RemoteValues* remote = RemoteValues::Instance.get();
    // Absent remote values count as the shop tutorial being on. When it is off, the equip message
    // follows after 4 s instead.
    if (!remote || remote->isShopTutorial()) {
        if (QuestManagerScript::instance) QuestManagerScript::instance->OnMessageAfterShop();
    } else {
        ENGINE_INVOKE(StartEquipWeaponTutorial, kEquipTutorialDelay);
    }
}
