#pragma once
// The real hero's lessons: listens to the hero framework's hub (jump, fire shield, suit change, laser eyes,
// tornado), to the destruction of the shooting-target car and the last traffic car, and to the first "Sprint"
// press, and turns them into step completions. The car and tornado handlers act once and remove themselves;
// everything is removed when the component is destroyed, so no tutorial handler stays on the static hub once
// the scene is gone.
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TrafficCarHealth;

namespace QRV {

class CarMoveTowardsPlayer;

class TutorialCallBacks : public engine::MonoBehaviour {
public:
    using OnActionComplete = std::function<void()>;
    static constexpr const char* kSprintButton = "Sprint";

    engine::Ref<engine::GameObject> jumpButton;
    engine::Ref<engine::GameObject> fireTorchButton;
    engine::Ref<engine::GameObject> buttonClothChange;
    engine::Ref<engine::GameObject> lazerAttackButton;
    engine::Ref<TrafficCarHealth> carHealth;
    engine::Ref<TrafficCarHealth> shootingTargetCarHealth;
    engine::Ref<CarMoveTowardsPlayer> fireTorchCar;
    bool sprintInput = false;
    engine::Ref<engine::GameObject> sprintButton;
    engine::Ref<engine::GameObject> shootButton;
    engine::Ref<engine::GameObject> tornadoButton;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs the callback after `val` seconds of real time, unless this component is gone by then.
    void DelayedCall(float val, OnActionComplete callBack);

private:
    void JumpStarted();
    void FireTorchChged(bool val);
    void ClothChangeEventStarted();
    void OnLazerAttackUpdate(bool val);
    void OnTornadoStarted(bool val);
    void ShootingTargetDestroyed();
    void OnDestroyTrafficCar();
    void SprintStarted();
    void RemoveCarHandlers();

    engine::Subscription jump_, fireTorch_, cloth_, lazer_, tornado_;
    std::uint64_t carHandler_ = 0;
    std::uint64_t shootingCarHandler_ = 0;
};

}  // namespace QRV
