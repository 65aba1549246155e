/*
 * Looks up the tagged player at once but activates it at frame end, if it still exists then.
 */
#include "city/CarHandler.h"

void CarHandler::EnableCar() {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (player) StartCoroutine(ActivateAtFrameEnd(engine::Ref<engine::GameObject>(player)));
}

engine::Coroutine CarHandler::ActivateAtFrameEnd(engine::Ref<engine::GameObject> player) {
    co_await engine::WaitForEndOfFrame{};
    if (player) player->SetActive(true);
}
