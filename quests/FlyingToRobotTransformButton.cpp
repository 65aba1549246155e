#include "quests/FlyingToRobotTransformButton.h"

#include "engine/core/GameObject.h"
#include "hero/PlayerManager.h"
#include "quests/PromptToGoInRobotModeOnLocationReached.h"

namespace {

bool HeroFlies() {
    const PlayerManager* players = PlayerManager::instance.get();
    return players && players->isRobotFlying();
}

}  // namespace

void FlyingToRobotTransformButton::ButtonClicked() {
    if (running_) StopCoroutine(waiting_);
    running_ = false;
    // The first check is at once: the bike's and the car's buttons are hidden by the same click that switches
    // the player, and a hidden button could start no wait.
    if (!HeroFlies()) {
        Finish();
        return;
    }
    running_ = true;
    waiting_ = StartCoroutine(WaitForLanding());
}

engine::Coroutine FlyingToRobotTransformButton::WaitForLanding() {
    co_await engine::WaitWhile([] { return HeroFlies(); });
    running_ = false;
    Finish();
}

void FlyingToRobotTransformButton::Finish() {
    PromptToGoInRobotModeOnLocationReached* prompt = promptScript.get();
    if (!prompt || !prompt->keepCheckForRobotTransformation) return;
    prompt->SwitchedToRobot();
    gameObject().SetActive(false);
}
