/*
 * Each enable starts a coroutine that waits, then deactivates this same object.
 */
#include "core/DisableLoading.h"

#include "engine/core/GameObject.h"

void DisableLoading::OnEnable() { StartCoroutine(HideLater()); }

engine::Coroutine DisableLoading::HideLater() {
    co_await engine::WaitForSeconds(kSeconds);
    gameObject().SetActive(false);
}
