/*
 * Makes a quest icon respond to a press and keeps it pulsing until it is reset. `Update` polls for
 * a press on the icon's own colliders, and `ClickIcon` swaps the sprite, enlarges the icon, starts
 * the pulse chain and tells subscribers. `isClicked` links the steps: it blocks a second click and
 * lets each finished pulse start the next. `ResetIcon` clears it and restores the scale saved at
 * the click.
 */
#include "quests/MapIcon_Quest.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "quests/GameUI.h"

namespace {

constexpr float kSelectedAddition = 0.2f;  // the icon settings' `selectedIconScaleAddition`

engine::Vector3 Grown(const engine::Vector3& v) { return v + engine::Vector3(kSelectedAddition, kSelectedAddition, kSelectedAddition); }

}  // namespace

void MapIcon_Quest::Update() {
    if (PressedOnIcon()) ClickIcon();
}

bool MapIcon_Quest::PressedOnIcon() const {
    GameUI* maps = GameUI::instance.get();
    if (!maps || !maps->IsBigMapOpen()) return false;
    engine::Camera* view = maps->mapUI.bigMapView.get();
    // One finger is read as a touch; with no finger or several, the mouse button decides. The
    // position below must follow the same choice, or press and point could come from different
    // devices.
    const bool down = engine::Input::touchCount() == 1 ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Began
                                                       : engine::Input::GetMouseButtonDown(0);
    if (!view || !down) return false;
    const engine::Vector2 p = engine::Input::touchCount() == 1 ? engine::Input::GetTouch(0).position
                                                               : engine::Vector2(engine::Input::mousePosition().x,
                                                                                 engine::Input::mousePosition().y);
    const engine::Ray ray = view->ScreenPointToRay({p.x, p.y, 0.0f});
    // Tests this icon's colliders directly, not the whole scene, so an object in front does not
    // block the press.
    for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(false)) {
        if (!collider->enabled() || (collider->isTrigger() && !engine::Physics::queriesHitTriggers())) continue;
        engine::RaycastHit hit;
        if (collider->Raycast(ray, hit, view->farClipPlane)) return true;
    }
    return false;
}

void MapIcon_Quest::ClickIcon() {
    if (isClicked) return;
    ShowSprite(spriteInfo.selectedSprite, engine::Color::white);
    engine::Transform& icon = iconTransform ? *iconTransform : transform();
    // Saved before growing, because `ResetIcon` returns to it. From scale 1 the icon goes to 1.2,
    // and the pulse then swings between 1.2 and 1.4.
    scaleWhenClicked = icon.localScale();
    icon.SetLocalScale(Grown(scaleWhenClicked));
    pulsesStarted = 0;
    Pulse(kFirstPulseDelay);
    if (mapQuestIconClickedEvent.HasSubscribers()) mapQuestIconClickedEvent.Raise(this);
    if (SoundManager* sound = SoundManager::Instance()) sound->EffectsSounds(sound->mapButtonSound);
    isClicked = true;
}

void MapIcon_Quest::Pulse(float delay) {
    engine::Transform& icon = iconTransform ? *iconTransform : transform();
    // Captured for the first pulse only; later pulses restart from the same scale, so growth
    // cannot add up.
    if (pulsesStarted == 0) pulseFrom_ = icon.localScale();
    ++pulsesStarted;
    icon.SetLocalScale(pulseFrom_);
    engine::Tweens::Scale(icon, Grown(pulseFrom_), kPulseDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetTarget(&gameObject())
        .OnComplete([ref = engine::Ref<MapIcon_Quest>(this)] {
            if (ref && ref->isClicked) ref->Pulse(kNextPulseDelay);
        });
}

void MapIcon_Quest::ResetIcon() {
    MapIconBase::ResetIcon();
    engine::Tweens::Kill(gameObject());
    engine::Transform& icon = iconTransform ? *iconTransform : transform();
    // Must follow the kill, since a running pulse would overwrite the restored scale.
    icon.SetLocalScale(scaleWhenClicked);
}
