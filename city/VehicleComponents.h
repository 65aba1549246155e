#pragma once
// Marks an enterable vehicle and holds its parts: the door trigger (tagged "HandleTrigger"), the entrance,
// door and sit points, an NPC driver seated in it, its walk set and how the vehicle camera frames it.
// While `driving` is set a seated driver is held at the sit point; once cleared he is thrown out once.
// The static `instance` is the last one to wake.
#include <memory>
#include <vector>

#include "city/CameraViewSetting.h"
#include "city/VehicleType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VehicleWayPoints;

class VehicleComponents : public engine::MonoBehaviour {
public:
    static inline engine::Ref<VehicleComponents> instance;

    VehicleType m_VehicleType = VehicleType::CAR;
    engine::Ref<engine::Transform> handleTrigger;
    engine::Ref<engine::Transform> entrancePoint;
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> sitPoint;
    engine::Ref<engine::Transform> driver;
    bool isEnv = false;  // not read
    engine::Ref<VehicleWayPoints> m_VehicleWayPoints;
    std::vector<std::shared_ptr<const engine::AudioClip>> deathSoundClips;
    bool driving = true;
    bool driverThrownOut = false;
    CameraViewSetting cameraViewSetting;

    void Awake() override { instance = this; }
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;
    // A car switched off with the hero seated in it puts him out first, so he is not hidden with it.
    void OnDisable() override;
};
