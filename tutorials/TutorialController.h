#pragma once
// The tutorial scene's step controller: an ordered list of steps, each left through one fade of the screen.
// Step components report the end of their step through CurrentIndexCompleted; the fade image's event calls
// FadeComplete, which hides the finished step and shows the next one. The tutorial ends through
// TutorialCompleted ("TutorialDone" = 1, the completion panel 4 s later); StartGame loads the city.
//
// Choices:
// - Completing the last step of the list hides it and logs: the scene ends the tutorial through
//   TutorialCompleted, so there is no step after the last to show.
// - UpdateIndex and UpdateTutorialText past the end of the list show nothing and log.
// - `Instance()` answers none once its controller is destroyed (the scene is gone); the next controller to
//   wake then takes it.
// - The rig's global input-axis source answers the named axis of the on-screen controls (joystick, touch pad,
//   and the keyboard and mouse through the engine's axes); the controller removes it when destroyed.
// - StartGame runs once: a second tap while the city loads sends no second progression event or load.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialDataHolder.h"

class TutorialController : public engine::MonoBehaviour {
public:
    static constexpr float kUiDelay = 1.0f;
    static constexpr float kFinishDelay = 4.0f;
    static constexpr float kNoticeSeconds = 0.5f;

    static TutorialController* Instance() { return instance_.get(); }
    // The controller a step component reports to: its own reference when set, else the scene's one.
    static TutorialController* Find(const engine::Ref<TutorialController>& preferred);

    engine::Ref<engine::GameObject> getInCarBtn;
    engine::Ref<engine::GameObject> getoutCarBtn;
    engine::Ref<engine::GameObject> tutorialUI;
    engine::Ref<engine::ui::Text> headingText;
    engine::Ref<engine::ui::Text> tutorialText;
    std::vector<TutorialDataHolder> dataHolder;
    engine::Action<> eventOnAllTutorialComplete;
    engine::Ref<engine::GameObject> tutorialComplete;
    engine::Ref<engine::GameObject> autoFadeInOutImage;
    engine::Ref<engine::ui::Image> img;
    bool testing = false;
    int currentIndex = -1;
    engine::Ref<engine::GameObject> AdNotAvailable;
    engine::Ref<engine::GameObject> startingPanel;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> playerObject;
    bool musicChanged = false;
    bool completed = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CurrentIndexCompleted();
    void CurrentIndexCompletedDelayed(float delay);
    void FadeComplete();
    void UpdateIndex();
    void UpdateTutorialText();
    void EnableTutUI();
    void PlayCurrentNarration();
    void PlayNarration(std::shared_ptr<const engine::AudioClip> clipToPlay);
    void IncrementCurrentIndex() { ++currentIndex; }
    void TutorialCompleted();
    void TutorialCompleteddELAYED(float delay);
    void FinishTutorial();
    void StartGame();
    void StartGameDelayed(float waitBeforeGameStart);
    void SkipTutorial();
    void GetInCarCalled();
    void GetOutCarCalled();
    void ChangeMusicButtonClicked();
    float HandleInput(const std::string& axis) const;

    // The step being shown, or none past either end of the list.
    TutorialDataHolder* CurrentStep();

private:
    engine::Coroutine ShowAdNotAvailable();
    static void LockButton(const engine::Ref<engine::GameObject>& button);

    static inline engine::Ref<TutorialController> instance_;
    bool leaving_ = false;
    // What a scripted run checks: the step shown and whether the tutorial completed.
    engine::DumpSection dump_{"tutorial", [this] {
                                  const TutorialDataHolder* step = CurrentStep();
                                  return nlohmann::json{{"currentIndex", currentIndex},
                                                        {"steps", dataHolder.size()},
                                                        {"heading", step ? step->heading : std::string()},
                                                        {"completed", completed}};
                              }};
};
