#pragma once
// Tween factories and global control. Every shortcut targets the object it animates (so the tween dies with
// it and Tweens::Kill(object) finds it) and starts from the value the object has at the tween's first update.
// Rotations take the shortest way to the goal. Punches swing around the start value and come back to it;
// shakes visit vibrato × duration random offsets (each within `randomness` degrees of the opposite of the
// last; shrinking to nothing with fadeOut) and end on the start value. Kill(object) and IsTweening(object)
// also match tweens on the object's components when given a GameObject. Tweens without a target (getter and
// setter tweens, delayed calls, sequences) outlive scene changes; SetTarget ties one to an object.
#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace ui

class Tweens {
public:
    static Tween Move(Transform& t, const Vector3& end, float duration, bool snapping = false);
    static Tween MoveX(Transform& t, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform& t, float end, float duration, bool snapping = false);
    static Tween MoveZ(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform& t, const Vector3& end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform& t, float end, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform& t, float end, float duration, bool snapping = false);
    static Tween Rotate(Transform& t, const Vector3& endEuler, float duration);
    static Tween LocalRotate(Transform& t, const Vector3& endEuler, float duration);
    static Tween Scale(Transform& t, const Vector3& end, float duration);
    static Tween Scale(Transform& t, float end, float duration);

    static Tween AnchorPos(ui::RectTransform& rt, const Vector2& end, float duration, bool snapping = false);
    static Tween SizeDelta(ui::RectTransform& rt, const Vector2& end, float duration);
    static Tween Fade(ui::CanvasGroup& group, float endAlpha, float duration);
    static Tween Fade(ui::Graphic& graphic, float endAlpha, float duration);
    static Tween ColorTo(ui::Graphic& graphic, const Color& end, float duration);
    static Tween FillAmount(ui::Image& image, float end, float duration);
    static Tween NormalizedPos(ui::ScrollRect& scroll, const Vector2& end, float duration);
    static Tween HorizontalNormalizedPos(ui::ScrollRect& scroll, float end, float duration);
    static Tween VerticalNormalizedPos(ui::ScrollRect& scroll, float end, float duration);

    // Getter and setter tweens have no target unless SetTarget gives one.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                    float duration);

    static Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // Calls fn once after `delay` seconds (scaled unless ignoreTimeScale).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // Each answers how many tweens it affected.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object& target);
    static bool IsTweening(const Object& target);
    static bool IsTweening(std::string_view id);
    static int TotalActiveTweens();
};

}  // namespace engine
