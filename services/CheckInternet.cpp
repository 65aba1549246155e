#include "services/CheckInternet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"

void CheckInternet::OnEnable() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Time::SetTimeScale(1.0f);
        gameObject().SetActive(false);
        return;
    }
    if (gameObject().name() == "FirstAd" && sideQuestFadeActive && sideQuestFadeActive()) gameObject().SetActive(false);
}
