#pragma once
// A map icon: a picture in the world seen by the map cameras, a quarter of its size on the minimap, resized
// with the big map's zoom and shown as the zoomed-out sprite in `maxZoomedOutColor` when zoomed far out.
//
// Choice recorded here: the icon's picture is a mesh renderer on `iconTransform` (`iconSpriteRenderer`) whose
// material colour is the icon's colour; the sprite it shows is `currentSprite`.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "quests/MapIconSetting.h"
#include "quests/QuestSpriteInfo.h"

namespace engine {
class MeshRenderer;
}

class MapIconBase : public engine::MonoBehaviour {
public:
    static constexpr float kMiniMapScale = 0.25f;
    static constexpr float kZoomedOutColorLimit = -970.0f;

    std::shared_ptr<const MapIconSetting> iconSettings;
    QuestSpriteInfo spriteInfo;
    engine::Color maxZoomedOutColor = engine::Color::green;
    bool isClickable = false;
    bool isClicked = false;
    engine::Ref<engine::Transform> iconTransform;
    engine::Ref<engine::MeshRenderer> iconSpriteRenderer;
    float lastFOV = 0.0f;
    bool zoomingIN = false;
    bool canZoomInOut = false;
    float camFOV = 0.0f;
    std::shared_ptr<const engine::ui::Sprite> currentSprite;
    engine::Color currentColor = engine::Color::white;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    virtual void UpdateIconSize(float fov, float pinchDelta);
    virtual std::shared_ptr<const engine::ui::Sprite> GetDefaultSprite() const { return spriteInfo.defaultSprite; }
    virtual void ResetIcon();

    void UpdateIconSizeBasedOnActiveMap(bool bigMapActive);
    void UpdateIconColorWhenZoomedOut(float fov);

protected:
    void ShowSprite(std::shared_ptr<const engine::ui::Sprite> sprite, const engine::Color& color);

private:
    engine::Transform& IconTransform() { return iconTransform ? *iconTransform : transform(); }
    const MapIconSetting& Settings();
    engine::Subscription bigMap_, zoom_;
    std::shared_ptr<const MapIconSetting> defaults_;
};
