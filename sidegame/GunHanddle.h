#pragma once
// Holds the rig's guns, picks the selected one at level start and forwards shoot, zoom and reload to it.
//
// Choice recorded here: a selected gun from the save file outside this rig's gun list selects gun 0, with a
// log line.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class Gun;

class GunHanddle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> FPScamera;
    std::vector<engine::Ref<Gun>> Guns;
    int GunIndex = 0;
    engine::Ref<Gun> CurrentGun;
    engine::Action<> onEmptybulletFire;

    void Start() override;

    void Shoot();
    void Zoom(bool zoom);
    void ZoomAdjust(float value);
    void Reload();
    void ZoomToggle();
    void OffsetAdjust(float x, float y);
    void SwithGunOnLevelStart();
    void SwitchGun(int index);
    void SwitchGun();
    void HideGun();
    void ShowGun();
    void HoldBreath(float value);

private:
    void ClampIndex();
};
