#pragma once
// The second rig's guns: it shows the selected one and hands it the tags its shots tell apart.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Sarvik::Hero {

class FPSEngineGun;

class FPSEngineShooterController : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Guns;
    int currentGunIndex = 0;
    engine::Ref<FPSEngineGun> currentGun;
    std::vector<std::string> enemyHitTags{"Enemy", "Head"};
    std::vector<std::string> civilianHitTags{"Civilians"};
    engine::Ref<engine::Camera> gunCamera, fpsCamera;

    void Start() override { InitGun(); }
    void InitGun();
};

}  // namespace Sarvik::Hero
