#pragma once
// The active-player manager of the city scene: which player the user controls. Until the player switch lands it
// holds what other subsystems read and call: the static `instance` (set when it wakes; no guard against a
// second copy), the hero and its controller, the controlled player's transform and state, the flying query,
// the hero camera with its snap behind the hero, and the hard end of flight.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/TaviroController.h"

namespace QRV {
class TaviroCamera;
}

class PlayerManager : public engine::MonoBehaviour {
public:
    enum class Player { robot = 0, bike = 1, car = 2, flyingcar = 3, none = 4 };

    static inline engine::Ref<PlayerManager> instance;

    // --- scene values ---
    engine::Ref<engine::GameObject> robot;
    engine::Ref<QRV::TaviroController> robotController;
    engine::Ref<QRV::TaviroCamera> robotCam;
    Player playerState = Player::robot;
    // The transform that follows the controlled player.
    engine::Ref<engine::Transform> currentPlayer;

    static constexpr float kCameraLockTime = 0.05f;

    void Awake() override { instance = this; }

    // True when the hero controller exists and reports flying.
    bool isRobotFlying() const { return robotController && robotController->isFlying; }
    // Ends the hero's flight at once (his flying ability's hard end); nothing without a hero.
    void HardEndFlying();
    // Snaps the hero camera behind the hero (a soft reset of 0.05 s); nothing without a camera.
    void LockCameraToPlayer();
};
