#include "services/RemoteValues.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "platform/analytics/FirebaseRemoteConfig.h"

void RemoteValues::Awake() {
    if (Instance && Instance.get() != this) return;
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

bool RemoteValues::isShopTutorial() const {
    if (!is_initialized) return true;
    return platform::firebase::FirebaseRemoteConfig::DefaultInstance().GetValue("isShopTutorial").BooleanValue();
}
