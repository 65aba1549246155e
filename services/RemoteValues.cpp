/*
 * Fetches remote configuration and answers typed questions from it, with built-in defaults until
 * the fetch chain ends.
 */
#include "services/RemoteValues.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "platform/analytics/FirebaseRemoteConfig.h"

namespace fb = platform::firebase;

void RemoteValues::Awake() {
    // A duplicate neither replaces the first instance nor persists across scenes.
    if (Instance && Instance.get() != this) return;
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void RemoteValues::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void RemoteValues::Start() {
    if (initialiseOnStart) Initialize();
}

void RemoteValues::Initialize() {
    engine::Ref<RemoteValues> self(this);
    auto& config = fb::FirebaseRemoteConfig::DefaultInstance();
    // Defaults, fetch and activation run strictly in turn. Both result flags are ignored, so
    // is_initialized also turns true after a failed fetch.
    config.SetDefaultsAsync({{"FloorID", "true"}, {"isShopTutorial", "true"}}, [self] {
        fb::FirebaseRemoteConfig::DefaultInstance().FetchAsync(60.0, [self](bool) {
            fb::FirebaseRemoteConfig::DefaultInstance().ActivateAsync([self](bool) {
                if (RemoteValues* values = self.get()) values->is_initialized = true;
            });
        });
    });
}

bool RemoteValues::isShopTutorial() const {
    // Matches the "true" default registered in Initialize.
    if (!is_initialized) return true;
    return fb::FirebaseRemoteConfig::DefaultInstance().GetValue("isShopTutorial").BooleanValue();
}
