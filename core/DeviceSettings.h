#pragma once
// Scene components that set engine-wide options once (log, frame rate, screen sleep, navigation cost, depth
// texture, fog) and trim the city's load (the far plane after cut-scenes on weak devices, the hero camera's far
// plane, the heavy bank building hidden while certain objects are shown).
// Choices: the "editor" is a debug build (`Application::isEditor`); the first DebugLogsHandler to start stays
// for the run and later copies destroy themselves, so a scene loaded twice does not stack handlers.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class QuestCutsceneObject;
namespace QRV {
class RopeClimbingAbility;
}

class DebugLogsHandler : public engine::MonoBehaviour {
public:
    static inline engine::Ref<DebugLogsHandler> instance;

    void Start() override;
    void OnDestroy() override;
};

class LoggerSettings : public engine::MonoBehaviour {
public:
    bool logsEnabledInEditor = false;  // not read
};

class NeverTimeoutScreen : public engine::MonoBehaviour {
public:
    void Start() override;
};

class LowEndDeviceOptimizations : public engine::MonoBehaviour {
public:
    static constexpr float kLowEndFarClip = 175.0f;

    engine::Ref<engine::GameObject> defaultTrafficSpawner;
    engine::Ref<engine::GameObject> lowEndTrafficSpawner;  // not read
    engine::Ref<engine::MonoBehaviour> aiController;       // not read
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<QRV::RopeClimbingAbility> climbingAbility;  // not read

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ResetCamFarIfLowEndDevice(QuestCutsceneObject* cutscene, bool enabled);

private:
    engine::Subscription cutscene_;
};

class ManualOptimizationsScript : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ManualOptimizationsScript> instance;
    engine::Ref<engine::GameObject> bank;

    void Awake() override;
    void EnableBank(bool enable);
};

class DisableBankOnEnable : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class ResetGameCameraFarToDefaultOnDisable : public engine::MonoBehaviour {
public:
    float defaultFOV = 300.0f;  // a far-plane distance, despite the name

    void OnDisable() override;
};

class SetCameraDepthModeOnEnable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> m_Camera;

    void Awake() override;
    void Start() override;
};

class SetNavMeshAreaCost : public engine::MonoBehaviour {
public:
    int indexOfNavmeshAreaToChange = 0;
    float newCost = 1.0f;

    void Start() override;
};

class DisableFogOnEnable : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Two navigation-mesh data handles the scene keeps; nothing reads them.
class GameEnvironment : public engine::MonoBehaviour {
public:
    struct NavMeshDataHandle {
        std::string name;
    };
    NavMeshDataHandle instances[2];
};
