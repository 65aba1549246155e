#pragma once
// The side-quest manager of the open-world scene (static `Instance`, set when it wakes): the side quests'
// records and HUD, the helicopter buttons, the most-wanted quest, the death panel with its retry, the car
// speed display and the scripted intro phone-call quest of the first play.
//
// Choices recorded here:
// - A "QuestCallTime" that is not a finite number of at least 0 counts as missing (5 s), with a log line.
// - A ring that falls while the interstitial ad panel is open rings again `CallerTime` later, so the intro
//   is not lost for the visit.
// - The retry's load fill is `LoadingFill(progress)`; the retry reloads by scene name, the intro's closing fade
//   by build index.
// - HUD navigation markers are switched through the marker component on their object (the object itself when
//   it has none); minimap markers through their map item.
// - Timed steps are delayed calls named after their step, so they die with the manager on the reload.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "quests/Quests.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace platform::camerarig {
class FreeLookCamera;
}
namespace shooter_kit {
class HelicopterController;
}
class DriveVehicles;
class InterstitialAdCycler;

class QuestsManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestsManager> Instance;
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* EmptyTag = "Untagged";
    static inline std::string CurrentLog;
    static inline int CurrentQuest = 0;
    static inline bool IsQuestActive = false;
    static inline bool IsQuestCompleted = false;

    static constexpr const char* kIntroCompletedPref = "IntroQuestCompleted";
    static constexpr const char* kMobileTutorialPref = "MobileTutorialShown";
    static constexpr const char* kCopQuestCompletedPref = "CopQuestCompleted";
    static constexpr float kMissingCallTime = 5.0f;
    static constexpr float kRejectExtraSeconds = 10.0f;
    static constexpr int kMostWantedPanel = 4;

    // --- quests ---
    std::vector<engine::Ref<Quests>> Quests_;
    engine::Ref<Quests> HelicopterQuest;

    // --- HUD ---
    engine::Ref<engine::GameObject> StatsObject;
    engine::Ref<engine::ui::Text> StatsText;
    engine::Ref<engine::GameObject> TimeBar;
    engine::Ref<engine::ui::Image> TimeFill;
    engine::Ref<engine::ui::Text> SpeedText;
    engine::Ref<engine::GameObject> InstructionsPanel;
    engine::Ref<engine::ui::Text> InstructionsText;
    engine::Ref<engine::GameObject> QuestCompletePanel, QuestFailedPanel;
    engine::Ref<engine::GameObject> DeathPanel;
    engine::Ref<engine::ui::Text> DeathText;
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::ui::Image> LoadingBarFG;

    // --- helicopter ---
    engine::Ref<engine::GameObject> Player_, PlayerCanvas, PlayerCamera_;
    engine::Ref<engine::GameObject> HelicopterCanvas;
    engine::Ref<platform::camerarig::FreeLookCamera> HelicopterCamera;
    engine::Ref<engine::GameObject> EnterHelicopterBtn;
    engine::Ref<shooter_kit::HelicopterController> HelicopterController_;
    engine::Ref<engine::GameObject> HelicopterEntryPoint;

    engine::Ref<engine::AudioSource> checkpointCollectionSound, cashSound;

    // --- most wanted ---
    bool IsMostWantedQuestOn = false;
    int MostWantedLevel = 0;
    std::vector<engine::Ref<engine::GameObject>> otherCops;

    // --- intro quest ---
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> caller;
    engine::Ref<engine::GameObject> incomingCall;
    engine::Ref<engine::AudioSource> incomingCallRingtone;
    std::vector<engine::Ref<engine::AudioSource>> callerVoiceSources;
    std::vector<engine::Ref<engine::GameObject>> callerSubtitles;
    std::vector<engine::Ref<engine::AudioSource>> playerVoiceSources;
    std::vector<engine::Ref<engine::GameObject>> playerVoiceTexts;
    std::vector<engine::Ref<engine::GameObject>> checkpoints;
    // HUD navigation markers; the scene relay makes entry 4 the player arrow's target.
    std::vector<engine::Ref<engine::GameObject>> navigationIndicators;
    int introQuestCheckpointNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> objectivePanels;
    engine::Ref<engine::GameObject> introQuestCop;
    engine::Ref<engine::GameObject> startingCar;
    engine::Ref<engine::GameObject> carNavigationArrow;
    // Carries a `NewArrow`.
    engine::Ref<engine::GameObject> playerNavigationArrow;
    engine::Ref<engine::GameObject> carGetOutButton;
    engine::Ref<engine::GameObject> fadeInFadeOutImage;
    engine::Ref<engine::Transform> playerStartingPos, startingCarPos;
    engine::Ref<engine::GameObject> controlsCanvas;
    engine::Ref<engine::GameObject> mobileBtn;
    float CallerTime = 0.0f;
    engine::Ref<engine::GameObject> vehicleDriverObject;
    engine::Ref<DriveVehicles> driveVehicles;
    engine::Ref<InterstitialAdCycler> interstitialAdCycler;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- side quests ---
    void EnableQuest(int index, bool start);
    Quests* CurrentQuestObject() const;
    void ShowInstruction(const std::string& text);
    void ShowPanel(const engine::Ref<engine::GameObject>& panel);
    void ShowDeathPanel(const std::string& text);
    void BtnRetry();
    static float LoadingFill(float progress);
    void BtnEnterHelicopter();
    void BtnExitHelicopter();
    void StartMostWantedQuest();
    void CompleteMostWantedQuest();
    // "{0}KM/H" with the speed rounded half to even.
    static std::string SpeedLabel(float speed);

    // --- intro quest ---
    // The delay of the first ring from the remote value, or 5 s when it is missing or unusable.
    static float CallTimeFrom(float remote);
    void IntroQuestCall();
    void RejectCall();
    void BtnAcceptIntroQuest();
    void CallerFirstLine();
    void ChangePos();
    void PlayerVoiceline();
    void TurnOffPlayerVoiceText();
    void StartIntroQuest();
    void IntroQuestCheckPoint(int step);
    void CarIsKinematicFalse();
    void KnockoutCheckpoint();
    void TurnOffCallerSubtitles();
    void PlayCashSound();
    void ScreenFadeInFadeOut();
    void CallMobileNotify();
    // Switches HUD navigation marker `index`.
    void SetMarker(int index, bool on);
    bool introAccepted() const { return introAccepted_; }
    int rings() const { return rings_; }

private:
    engine::Coroutine Retry();
    engine::Coroutine MobileNotify();
    void SlideCallOut();
    void PlayCaller(int index);
    void SetCheckpoint(int index, bool on);
    void SetObjective(int index, bool on);
    void HideAllObjectives();
    void AimPlayerArrow(engine::GameObject* target);
    void SetPlayerKinematic(bool kinematic);
    void SetCopMarkers(bool on);
    void PointMinimapAtHelicopter();
    void PointMinimapAtPlayer();
    static void Pulse(engine::GameObject* object, float scale, int loops, float endScale);
    nlohmann::json DumpState() const;

    bool introAccepted_ = false;
    int rings_ = 0;
    std::unique_ptr<engine::DumpSection> dump_;
};
