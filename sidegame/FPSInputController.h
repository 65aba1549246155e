#pragma once
// Reads the rig's input: the drag, the fire buttons and the zoom slider. It gates firing (the fire delay in
// real time, the empty magazine and its reload in scaled time), and drives the zoom label, the bullet icons and
// the scope ring. On the desktop the mouse wheel moves the zoom slider (5 per notch).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class FPSController;
class GunHanddle;

class FPSInputController : public engine::MonoBehaviour {
public:
    engine::Ref<GunHanddle> gunHanddle;
    engine::Ref<FPSController> FPSmotor;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> x2X;
    engine::Ref<engine::ui::Image> img, normal;
    engine::Ref<engine::GameObject> rotatescope, cf2, shootButton, scopeAllLevels, scopeAutoLevel;
    std::vector<engine::Ref<engine::GameObject>> bulletsImg;
    engine::Ref<engine::AudioSource> aud;
    bool canNotAim = false;
    bool isReadyToFire = true, isFiringBullet = false, isReloading = false, canNotFirAnyMoreLastBulletFired = false;
    int shotsFired = 0;  // fire requests that reached the gun (the state dump reports it)
    int bulletAnimationsCompleted = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void MarrOye();
    void UpdateSliderValue();
    void DoNotZoom();
    void HideAim();
    void LastBulletFired();
    void BulletAnimationCompleted();
    void StartDotween();
    void OnC();
    void ShootBullet();

private:
    int SubMode() const;
    void SetAim(bool scope);
    void UpdateZoom();
    engine::Coroutine FireDelay();
    engine::Coroutine ReloadDone();
    engine::Tween ringTurn_;
    std::unique_ptr<engine::DumpSection> dump_;
};
