#pragma once
// The gameplay HUD manager of the city scene, reached through the static `instance` (set when the object wakes;
// a later object takes over; none once it is destroyed). It switches one end-of-play panel at a time through
// `UIHandler`, the gameplay canvases as a whole, the control sets of the hero, bike and car, and the
// transformation and get-in/out buttons, which it pulses to prompt the player. It follows quest, vehicle,
// focus and reward events while enabled.
//
// Choices recorded here:
// - Showing a canvas group sets its alpha to 1 and enables the UI ray-caster on its object when there is one;
//   hiding sets alpha 0 and disables the ray-caster.
// - `RenderAllGameplayCanvases` and `RenderUIForTutorial` skip a missing entry of `gpCanvasGroups` and go on.
// - A pulse is an endless yoyo tween of the button's scale to 1.2 over 0.5 s on unscaled time; pulsing a button
//   that already pulses restarts it instead of stacking a second tween. Stopping leaves the scale where it is.
// - The events of subsystems that have not landed yet (vehicle entry, focus, the gameplay-UI and reward-object
//   switches) are reached through the public handlers; they are subscribed as those events appear.
#include <functional>
#include <string>
#include <vector>

#include "core/PlayerKind.h"
#include "core/UIState.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ButtonHandler;
class Joystick;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class GraphicRaycaster;
class Text;
}  // namespace engine::ui
class HudPanelHandler;
class QuestScript;
class SecretModeTimerInteractability;
class TutorialMaskUIObject;

class UIManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<UIManager> instance;

    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr int kRewardCoins = 7000;

    // End-of-play panels.
    engine::Ref<engine::GameObject> pause, gamePlay, levelComplete, levelFail, rewardedVideo, levelCompleteVideoPane,
        rateUsPanel;
    // Notes and popups.
    engine::Ref<engine::GameObject> VideoNotAvailable, AdNotAvailable, AdNotAvailableCareer, inititalPowerUpPanel,
        rewardUIObject, promptPopupParent, waveCompleteUI;
    engine::Ref<engine::ui::Text> promptPopupText;
    // Shared objects.
    engine::Ref<engine::GameObject> fadeImage;
    engine::Ref<HudPanelHandler> hudPanel;
    engine::Ref<engine::GameObject> shopButton, storeButton, inventoryButton;
    // Canvas groups.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> gpCanvasGroups;
    engine::Ref<engine::ui::CanvasGroup> questMachineCanvas, secretModeCanvasGroup, mapCanvasGroup,
        m_QuestManagerCanvasGroup, m_QuestManagerCanvasGroupCM, tutorialCanvas;
    // Cached at run time.
    engine::Ref<engine::ui::CanvasGroup> m_questContentCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> m_UIManagerCanvasGroup;
    engine::Ref<engine::ui::GraphicRaycaster> m_UIManagerGraphicsRayCaster;
    engine::Ref<QuestScript> m_ActiveQuest;
    bool isCareerMode = false;
    // Hero controls.
    engine::Ref<engine::GameObject> robotUI, robotFlyingUI, robotFireButton, flyingModeUI;
    engine::Ref<TutorialMaskUIObject> fireButtonMask;
    engine::Ref<engine::Joystick> robotJoyStick;
    engine::Ref<engine::ButtonHandler> sprintButton;
    engine::Ref<engine::GameObject> sprintRObot, sprintClimb;
    // Vehicle controls.
    engine::Ref<engine::GameObject> bikeControls, carControls;
    // Transformation buttons; the first child of a button is its pointer or highlight.
    engine::Ref<engine::GameObject> getInOutCarBtn, getInOutCarBtnRobot, carButtonMaskRobot, transformBikeToRobotBtn,
        transformRobotToBikeBtn, transformRobotToFlyingBtn, transformToRobotFlyingBtn;
    // Secret-mode timers.
    engine::Ref<SecretModeTimerInteractability> secretmodeTimerCareerMode, secretmodeTimerOpenWorld;
    // Tutorial hide lists.
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableDuringInGameTut,
        objectsToDisableDuringQUestInGameTut;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // HUD states.
    void UIHandler(UIState state);
    void ResetAll();

    // Canvas switching.
    void RenderAllGameplayCanvases(bool render);
    void RenderQuestCanvas(bool render);
    void EnableSpecificCanvasGroup(engine::ui::CanvasGroup* group, bool enable);
    void RenderQMCanvas(bool render);
    void EnableMapCanvas(bool enable);
    void EnableUIManagerCanvas(bool enable);
    bool isUIManagerCanvasEnabled() const;
    void EnableTutorialCanvas(bool enable);
    void RenderUIForTutorial(bool render);
    void RenderUIForQuestTutorial(bool render);
    void EnableSecretModeCanvasGroup();
    void EnableOpenWorldTimer();

    // Hero and vehicle controls.
    void EnableRobotControls(bool enable);
    void UpdateFlyingUI(bool isFlying);
    void EnableClimbingSprint(bool enable);
    void ResetSprintInput();
    void ResetRobotJoyStickInputs();
    void EnableControlBtns();

    // Transformation and vehicle prompts.
    void EnableAllTransformationButtons(bool enable);
    void EnableTransformationButtons(bool enable);
    void EnableTTBikeBtn(bool enable);
    void EnableButton(engine::GameObject* button, bool enable);
    void GetInVehiclePrompt(PlayerKind playerState, bool playerInVehicleArea);
    void GetOutOfVehiclePrompt(PlayerKind playerState);
    void TransformToRobotPrompt(bool enable);
    void DisableGetInCarButtonAnimation();
    void DisableTransformationButtonAnimations();
    void DisableTransformationButtonAnimationsOnly();
    bool CheckIfCanEnableButton() const;

    // Notes, popups and rewards.
    void EnablePromptPopup(const std::string& msg);
    void VideoNotAvailablePanelShow();
    void OnRewardedVideoClose();
    void AdNotavailable();
    void AdNotavailableCareer();
    void powerUpClosePressed();
    void powerupYesPressed();
    void EnableWaveCompleteUI();
    void WaveUIShown();
    void StartEquipWeaponTutorial();
    void EnableTutorial() {}
    void DisableTutorial() {}

    // Event handlers.
    void CacheQuestPanel(engine::GameObject* newPanel, const std::string& details);
    void CacheActiveQuest(QuestScript* activeQuest);
    void MakeRobotFireButtonProminent(bool makeProminent);
    void ResetControllersUI(QuestScript* completedQuest);
    void DisableGetInCarButtonAnimation(bool inVehicle, engine::Transform* vehicle);
    void DisableRobotControls(engine::GameObject* focusedObject, bool enableFocus);
    void DisableGPUIExceptUIManager(bool disable);
    void EnableRewardUI();
    void RewardClaimed();

    // Pulses of the prompt buttons.
    static void StartPulse(engine::GameObject* button);
    static void StopPulse(engine::GameObject* button);
    // Shows or hides a canvas group and its object's UI ray-caster.
    static void SetGroupVisible(engine::ui::CanvasGroup& group, bool visible);

    // How many event subscriptions the manager holds (tests check none survive a disable).
    int subscriptionCount() const;

private:
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active);
    static void SetFirstChildActive(const engine::Ref<engine::GameObject>& go, bool active);
    engine::Coroutine FireButtonProminence(bool makeProminent);
    engine::Coroutine HideNextFrame(engine::Ref<engine::GameObject> panel);
    engine::Coroutine ShowBriefly(engine::Ref<engine::GameObject> panel);
    std::vector<engine::Subscription> subscriptions_;
};
