/*
 * Gives game code simple ad calls that pass to the layer. Without a layer, the show calls do
 * nothing and the availability check returns false.
 */
#include "services/CustomAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "services/Zorvanta.h"

void CustomAdsManager::Awake() {
    // A duplicate removes only its component, not its object, and returns before it can replace
    // the registered manager.
    if (instance && instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void CustomAdsManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void CustomAdsManager::ShowCharacterSelectionAd() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
}

void CustomAdsManager::ShowGPEndAd() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::Selection, "GamePlay");
}

bool CustomAdsManager::isRewardedVideoLoaded() {
    Zorvanta* layer = Zorvanta::Instance();
    return layer && layer->isRewardedVideoAvailable(Zorvanta::Placeholders::Selection, true);
}
