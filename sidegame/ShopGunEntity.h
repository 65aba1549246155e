#pragma once
// One gun preview of the store and the upgrade screen: its static data, the parts the camera aims at per upgrade
// tab, the part models and its turntable. It remembers the pose it started in so the upgrade screen can put it back.
#include "core/RotateAroundGun.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "sidegame/GameStaticDataContainer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShopGunEntity : public engine::MonoBehaviour {
public:
    GunsData data;
    engine::Ref<engine::Transform> ammo, magzine, muzzle, scope;
    engine::Ref<engine::GameObject> muzzleObject, scopeObject, magzineObject, ammoMesh, Bullet;
    engine::Ref<RotateAroundGun> gun;
    engine::Vector3 pos;
    engine::Quaternion qat;

    void Start() override;
    // Turntable off, back to the start pose, bullet model shown.
    void ResetAndStop();

private:
    bool started_ = false;
};
