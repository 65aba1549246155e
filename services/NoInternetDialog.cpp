/*
 * Switches between two layouts by screen orientation and routes the button presses to the
 * platform, Firebase and the layer. A retry closes the dialog in two steps: the layout is hidden
 * here, then the layer is told to disable the dialog.
 */
#include "services/NoInternetDialog.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "platform/bridge/AndroidBridge.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"

engine::GameObject* NoInternetDialog::CurrentLayout() const {
    return engine::Screen::orientation == engine::ScreenOrientation::LandscapeLeft ? landscape.get() : portrait.get();
}

void NoInternetDialog::OnEnable() {
    if (engine::GameObject* layout = CurrentLayout()) layout->SetActive(true);
}

void NoInternetDialog::quite() {
    FirebaseManager::Instance().logEvent("AppQuitNoInternet");
    engine::Application::Quit();
}

void NoInternetDialog::retry() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        OpenWifiSettings();
        return;
    }
    if (engine::GameObject* layout = CurrentLayout()) layout->SetActive(false);
    if (Zorvanta* layer = Zorvanta::Instance()) layer->disableNoInternetDialog();
}

void NoInternetDialog::OpenWifiSettings() {
    // A failure in the Android bridge is logged and the dialog stays open, so the player can press
    // retry again.
    try {
        platform::android::AndroidBridge::OpenWifiSettings();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error opening Android WiFi settings: ") + e.what());
    }
}
