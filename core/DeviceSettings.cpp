/*
 * Applies device and rendering settings from component callbacks, mostly by writing engine globals
 * such as frame rate, sleep timeout, fog and area costs. Two classes publish a static instance;
 * the bank switch is reached through one of them, so it does nothing until that component has
 * woken. The low-end tweak is driven by the cutscene event, subscribed only while its component is
 * enabled.
 */
#include "core/DeviceSettings.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/RenderSettings.h"
#include "hero/PlayerManager.h"
#include "quests/QuestScript.h"

void DebugLogsHandler::Start() {
    // A second copy, for example after the scene is loaded again, destroys itself before touching
    // any setting; the first one survives scene loads.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    engine::Application::targetFrameRate = engine::Screen::currentRefreshRate;
    engine::Debug::logEnabled = engine::Application::isEditor;
}

void DebugLogsHandler::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the pointer to the surviving object.
    if (instance.get() == this) instance = nullptr;
}

void NeverTimeoutScreen::Start() { engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep; }

void LowEndDeviceOptimizations::OnEnable() {
    cutscene_ = QuestScript::cutsceneEnabledEvent.Subscribe(
        this, [this](QuestCutsceneObject* cutscene, bool enabled) { ResetCamFarIfLowEndDevice(cutscene, enabled); });
}

// Dropping the subscription matters because the handler captures `this` and must not run after the
// component is gone.
void LowEndDeviceOptimizations::OnDisable() { cutscene_.Reset(); }

void LowEndDeviceOptimizations::Start() {
    if (defaultTrafficSpawner) defaultTrafficSpawner->SetActive(true);
}

void LowEndDeviceOptimizations::ResetCamFarIfLowEndDevice(QuestCutsceneObject* /*cutscene*/, bool enabled) {
    // Acts when a cutscene is switched off, not on, and only on low-end devices, so the shorter
    // view distance applies once play resumes.
    if (enabled || !HelperFunctionsTQ::isLowEndDevice()) return;
    if (mainCam) mainCam->farClipPlane = kLowEndFarClip;
}

void ManualOptimizationsScript::Awake() {
    // The first component to wake keeps the role; later ones leave it alone.
    if (!instance) instance = this;
}

void ManualOptimizationsScript::EnableBank(bool enable) {
    if (bank) bank->SetActive(enable);
}

void DisableBankOnEnable::OnEnable() {
    if (ManualOptimizationsScript::instance) ManualOptimizationsScript::instance->EnableBank(false);
}

void DisableBankOnEnable::OnDisable() {
    if (ManualOptimizationsScript::instance) ManualOptimizationsScript::instance->EnableBank(true);
}

void ResetGameCameraFarToDefaultOnDisable::OnDisable() {
    // Despite its name, defaultFOV is written as the far clip distance, not as a field of view.
    if (PlayerManager::instance && PlayerManager::instance->robotCam)
        PlayerManager::instance->robotCam->farClipPlane = defaultFOV;
}

void SetCameraDepthModeOnEnable::Awake() { m_Camera = gameObject().GetComponent<engine::Camera>(); }

void SetCameraDepthModeOnEnable::Start() {
    if (m_Camera) m_Camera->depthTextureMode = engine::DepthTextureMode::None;
}

void SetNavMeshAreaCost::Start() { engine::NavMesh::SetAreaCost(indexOfNavmeshAreaToChange, newCost); }

void DisableFogOnEnable::OnEnable() { engine::RenderSettings::SetFog(false); }
// Turns fog on whatever it was before, since the earlier state is not saved.
void DisableFogOnEnable::OnDisable() { engine::RenderSettings::SetFog(true); }
