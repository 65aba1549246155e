#pragma once
// Stand-in for the off-screen indicator package: targets registered with a style get an arrow at the screen
// edge, turned towards them, while they are off screen or behind the camera; on screen, dead or inactive they
// get none. The arrows are children of this object's rect (put it on a full-screen rect of a canvas), so a
// canvas group above it shows or hides them all at once.
// - A target added twice keeps one arrow and takes the newer style; a style out of range takes the first one.
// - A target behind the camera is mirrored through the screen centre, so its arrow points the way to turn.
#include <cstddef>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace platform::offscreen {

struct IndicatorStyle {
    engine::Color color = engine::Color::white;
    float size = 28.0f;  // pixels
};

class OffScreenIndicator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> cam;  // none: the main camera
    std::vector<IndicatorStyle> styles;
    float edgeMargin = 40.0f;  // pixels between an arrow's centre and the screen edge

    void AddIndicator(engine::Transform* target, int style);
    void RemoveIndicator(const engine::Transform* target);
    std::size_t count() const { return entries_.size(); }
    // The arrow of a registered target (active only while it shows), or null.
    engine::ui::RectTransform* ArrowOf(const engine::Transform* target) const;

    void LateUpdate() override;
    void OnDestroy() override;

    // Where an arrow goes for a viewport point (x, y in 0..1 on screen, z the depth): false when the point is
    // on screen; else the edge point in pixels of a `width` x `height` screen and the angle (degrees, from +x).
    static bool EdgePlacement(engine::Vector3 viewport, float width, float height, float margin,
                              engine::Vector2& at, float& angle);

private:
    struct Entry {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::ui::RectTransform> arrow;
        int style = 0;
    };
    const IndicatorStyle& StyleOf(int style) const;
    void Paint(Entry& entry) const;
    std::vector<Entry> entries_;
};

}  // namespace platform::offscreen
