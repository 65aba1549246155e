/*
 * Start puts one listener on the level manager's start event and OnDisable takes it off. In
 * between, the event leads to OnStartGameClicked, which gives the path to the mover.
 */
#include "sidegame/Level3CutScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sidegame/GameManager.h"

void Level3CutScene::Start() {
    GameManager* level = GameManager::Instance();
    if (!level || subscribed_) return;
    // The listener checks its reference first, so an event that outlives this object does nothing.
    listener_ = level->gameStartedEvent.AddListener([self = engine::Ref<Level3CutScene>(this)] {
        if (self) self->OnStartGameClicked();
    });
    subscribed_ = true;
}

void Level3CutScene::OnDisable() {
    if (subscribed_)
        if (GameManager* level = GameManager::Instance()) level->gameStartedEvent.RemoveListener(listener_);
    subscribed_ = false;
}

void Level3CutScene::OnStartGameClicked() {
    if (!spline || !pathManger) {
        engine::Debug::LogWarning("[sidegame] '" + gameObject().name() + "' has no mover or path to start");
        return;
    }
    spline->moveToPath(pathManger.get());
}
