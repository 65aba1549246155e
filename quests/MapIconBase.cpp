/*
 * Keeps a map icon's scale, sprite and colour in step with the map views. While the component is
 * enabled, two subscriptions drive it: the big-map event sets a fixed scale, and the zoom event
 * then moves that scale step by step towards a target from the settings. Picture changes go
 * through `ShowSprite`, which records the state and tints the material. `isClicked` is shared with
 * derived icons and holds off the zoom recolouring while set.
 */
#include "quests/MapIconBase.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "quests/GameUI.h"
#include "quests/MoveMap.h"

void MapIconBase::OnEnable() {
    bigMap_ = GameUI::bigMapEnabledEvent.Subscribe(this, [this](bool active) { UpdateIconSizeBasedOnActiveMap(active); });
    zoom_ = MoveMap::zoomingInOutEvent.Subscribe(this, [this](float fov, float delta) { UpdateIconSize(fov, delta); });
}

void MapIconBase::OnDisable() {
    bigMap_.Reset();
    zoom_.Reset();
}

void MapIconBase::Start() {
    if (iconTransform && !iconSpriteRenderer) iconSpriteRenderer = iconTransform->gameObject().GetComponent<engine::MeshRenderer>();
    UpdateIconSizeBasedOnActiveMap(false);
}

// The fallback is built once and kept in a member, so the returned reference does not point at a
// temporary.
const MapIconSetting& MapIconBase::Settings() {
    if (iconSettings) return *iconSettings;
    if (!defaults_) defaults_ = std::make_shared<MapIconSetting>();
    return *defaults_;
}

void MapIconBase::UpdateIconSizeBasedOnActiveMap(bool bigMapActive) {
    const float s = bigMapActive ? 1.0f : kMiniMapScale;
    IconTransform().SetLocalScale({s, s, s});
}

// `fov` is compared as a signed value, so a rise, say from -800 to -700, counts as zooming in and
// an equal value keeps the last direction. Direction is recorded even when `pinchDelta` is zero,
// but size and colour then stay as they are.
void MapIconBase::UpdateIconSize(float fov, float pinchDelta) {
    camFOV = fov;
    canZoomInOut = pinchDelta != 0.0f;
    if (fov < lastFOV) {
        zoomingIN = false;
        lastFOV = fov;
    } else if (fov > lastFOV) {
        zoomingIN = true;
        lastFOV = fov;
    }
    if (pinchDelta == 0.0f) return;
    const MapIconSetting& s = Settings();
    const float T = s.iconZoomOutFOVThreshold;
    const float step = s.sizeMultiplier * engine::Time::unscaledDeltaTime() * s.smoothingDuration;
    engine::Transform& icon = IconTransform();
    const float scale = icon.localScale().x;
    // Each event moves one step and the next snaps: at scale 1.005, target 1 and step 0.01 it
    // gives 0.995, then exactly 1.
    const auto shrink = [&](float target) {
        const float v = scale > target ? scale - step : target;
        icon.SetLocalScale({v, v, v});
    };
    const auto grow = [&](float target) {
        const float v = scale < target ? scale + step : target;
        icon.SetLocalScale({v, v, v});
    };
    if (T < fov && fov < -200.0f) {
        zoomingIN ? shrink(s.iconMaxZoomedInSize) : grow(s.iconMidZoomedSize);
    } else if (-1000.0f < fov && fov < T && fov < -200.0f) {  // sizes at the limits keep their scale
        zoomingIN ? grow(s.iconMidZoomedSize) : shrink(s.iconMaxZoomedOutSize);
    }
    if (!isClicked) UpdateIconColorWhenZoomedOut(fov);
}

void MapIconBase::UpdateIconColorWhenZoomedOut(float fov) {
    if (fov <= kZoomedOutColorLimit)
        ShowSprite(Settings().maxZoomedOutSprite, maxZoomedOutColor);
    else
        ShowSprite(spriteInfo.defaultSprite, engine::Color::white);
}

void MapIconBase::ResetIcon() {
    engine::Tweens::Kill(gameObject());
    isClicked = false;
    ShowSprite(GetDefaultSprite(), engine::Color::white);
    // Runs last so that distance decides: with `camFOV` at -980 the icon ends on the zoomed-out
    // sprite, not the default one.
    UpdateIconColorWhenZoomedOut(camFOV);
}

void MapIconBase::ShowSprite(std::shared_ptr<const engine::ui::Sprite> sprite, const engine::Color& color) {
    currentSprite = std::move(sprite);
    currentColor = color;
    if (engine::MeshRenderer* renderer = iconSpriteRenderer.get()) renderer->material().SetColor(color);
}
