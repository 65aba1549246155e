#pragma once
// The level briefing: the mission text types itself out one character per 0.06 s of real time (the left
// briefing runs at time scale 0), then the start button shows. A scene object, found by `Instance()`.
#include "core/SingletonBase.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "sidegame/GameStaticDataContainer.h"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class GamePlayObjectiveHandler : public SingletonBase<GamePlayObjectiveHandler> {
public:
    static constexpr float kCharacterDelay = 0.06f;

    engine::Ref<engine::ui::Text> targetDetail, objectiveDeatail, missionName;
    engine::Ref<engine::AudioSource> aud;
    engine::Ref<engine::GameObject> startButton, leftPanelStartButton, parent, leftSidePanel;
    engine::Ref<engine::ui::Text> leftTargetDetail, leftObjectiveDeatail, leftMissionName, targetInGamePlay;
    LevelsData levelData;

    void Awake() override;
    void ShowObjective(bool leftSidePanelVal);
    void StartMission();
    void StartGame();
    void ShowGamePlayTargetInfo(const LevelsData& data);

private:
    engine::Coroutine Type(bool left);
    void PlayGameplayClipIfQuiet();
    engine::CoroutineHandle typing_;
};
