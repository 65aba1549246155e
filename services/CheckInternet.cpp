/*
 * Decides, each time its panel is enabled, whether the panel may stay, and hides it at once if
 * not.
 */
#include "services/CheckInternet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "quests/QuestsManager.h"

void CheckInternet::OnEnable() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        // Done before hiding, since a pause set for this panel would otherwise outlast it.
        engine::Time::SetTimeScale(1.0f);
        gameObject().SetActive(false);
        return;
    }
    if (gameObject().name() != "FirstAd") return;
    const QuestsManager* sideQuests = QuestsManager::Instance.get();
    if (sideQuests && sideQuests->fadeInFadeOutImage && sideQuests->fadeInFadeOutImage->activeInHierarchy())
        gameObject().SetActive(false);
}
