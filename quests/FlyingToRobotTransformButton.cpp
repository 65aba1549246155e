#include "quests/FlyingToRobotTransformButton.h"

#include "engine/core/GameObject.h"
#include "hero/PlayerManager.h"
#include "quests/PromptToGoInRobotModeOnLocationReached.h"

void FlyingToRobotTransformButton::ButtonClicked() {
    if (running_) StopCoroutine(waiting_);
    running_ = true;
    waiting_ = StartCoroutine(WaitForLanding());
}

engine::Coroutine FlyingToRobotTransformButton::WaitForLanding() {
    co_await engine::WaitWhile([] {
        const PlayerManager* players = PlayerManager::instance.get();
        return players && players->isRobotFlying();
    });
    running_ = false;
    PromptToGoInRobotModeOnLocationReached* prompt = promptScript.get();
    if (!prompt || !prompt->keepCheckForRobotTransformation) co_return;
    prompt->SwitchedToRobot();
    gameObject().SetActive(false);
}
