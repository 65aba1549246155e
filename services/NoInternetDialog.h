#pragma once
// The no-internet dialog on the layer: picks its landscape or portrait layout when shown; its buttons quit,
// retry (opening the Wi-Fi settings while still offline) or open the Wi-Fi settings.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class NoInternetDialog : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> landscape;
    engine::Ref<engine::GameObject> portrait;

    void quite();
    void retry();
    void OpenWifiSettings();

    void OnEnable() override;

private:
    engine::GameObject* CurrentLayout() const;
};
