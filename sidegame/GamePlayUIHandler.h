#pragma once
// The side game's UI manager, with the members the rifle rig uses: the gameplay HUD shown and hidden, the
// level-fail panel and the caution screen's host. A scene object, found by `Instance()`.
#include "core/SingletonBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class GamePlayUIHandler : public SingletonBase<GamePlayUIHandler> {
public:
    engine::Ref<engine::GameObject> gpPanel, levelFail;

    void Awake() override {
        if (!instance) instance = this;
    }
    void StartGame();
    void HideGamePlayUI();
    void LevelFail();
};
