/*
 * Builds the tweens that game code asks for and finds running ones again to kill, complete or
 * count them. Each factory wraps a getter and a setter for one property and passes them to Value,
 * which moves towards an end, or to Offset, which swings around the start and returns to it. Both
 * store a capture and an apply function in a new core and register it with TweenService, which
 * calls them from its frame phase. The kill and query functions all go through ForEachMatch over
 * the service's list.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

using Core = detail::TweenCore;

// Without an engine the handle comes back empty, so settings chained onto it do nothing and the
// core is freed with the caller's pointer.
Tween Register(const std::shared_ptr<Core>& core) {
    if (!Engine::Exists()) return Tween();
    Engine::Current().Service<TweenService>().Add(core);
    return Tween(core);
}

std::shared_ptr<Core> NewCore(Object* target, float duration) {
    auto core = std::make_shared<Core>();
    // Written as a positive test so that NaN becomes 0 as well as negative values. A zero duration
    // makes Goto apply the end position on the first update.
    core->duration = duration > 0.0f ? duration : 0.0f;
    if (target) {
        core->target = target;
        core->hasTarget = true;
    }
    return core;
}

// The shared name lets the Value template pick the right blend by type. From 10 to 20 at 0.25 this
// gives 12.5; rotations go through a spherical blend instead of a per-component one.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v) { return std::round(v); }
Vector2 Snap(const Vector2& v) { return {std::round(v.x), std::round(v.y)}; }
Vector3 Snap(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// A tween from the value at its first update to `end`; the last frame sets `end` exactly.
template <class T>
Tween Value(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration,
            bool snapping = false) {
    auto core = NewCore(target, duration);
    // Held by shared pointer because capture writes it and apply reads it, and copies of the two
    // functions must see the same value.
    auto start = std::make_shared<T>();
    // A shared pointer here would form a cycle, the core owning a function that owns the core, and
    // neither would ever be freed.
    Core* raw = core.get();  // the lambdas belong to the core, so it outlives them
    // Runs from Begin, after any delay, so a tween placed behind another on the same property
    // starts from where that one left it.
    core->capture = [start, get] { *start = get(); };
    core->apply = [raw, start, set, end, snapping](float t) {
        // The ease is read from the core on each call, not copied, because SetEase is normally
        // chained on after this function has returned.
        const float e = EaseEvaluate(raw->ease, t);
        T v = e >= 1.0f ? end : (e <= 0.0f ? *start : Lerp(*start, end, e));
        // Snap has no overload for colours or rotations, so the call must be discarded at compile
        // time for those types; a plain if would not compile.
        if constexpr (!std::is_same_v<T, Color> && !std::is_same_v<T, Quaternion>) {
            // Rounding comes after the end value is chosen, so with snapping an end of 2.4 lands
            // on 2.
            if (snapping) v = Snap(v);
        } else {
            (void)snapping;  // colours and rotations do not snap
        }
        set(v);
    };
    return Register(core);
}

// A tween applying an offset from the start value: offsetAt(eased t) must be zero at 0 and 1.
Tween Offset(Transform& t, std::function<Vector3()> get, std::function<void(Vector3)> set,
             std::function<void(Vector3& base)> prepare, std::function<Vector3(float)> offsetAt, float duration,
             bool snapping) {
    // Each update writes the captured base plus an offset, never the current value plus an offset,
    // so frames do not add up. Anything else that moves the property meanwhile is overwritten.
    auto core = NewCore(&t, duration);
    auto base = std::make_shared<Vector3>();
    Core* raw = core.get();
    core->capture = [base, get, prepare] {
        *base = get();
        // Runs once per tween, right after the base is read, and is where a shake draws its random
        // path. Punches pass none.
        if (prepare) prepare(*base);
    };
    core->apply = [raw, base, set, offsetAt, snapping](float time) {
        const float e = EaseEvaluate(raw->ease, time);
        // The end writes the base itself, so no rounding remainder of the offset is left behind.
        Vector3 v = e >= 1.0f ? *base : *base + offsetAt(e);
        if (snapping) v = Snap(v);
        set(v);
    };
    return Register(core);
}

std::function<Vector3(float)> PunchCurve(const Vector3& punch, int vibrato, float elasticity) {
    const float cycles = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    return [punch, cycles, elasticity](float t) {
        float s = std::sin(t * Mathf::PI * cycles);
        // Only the backward half waves are damped: elasticity 0 removes the swing behind the
        // start, and 1 keeps it as strong as the forward one.
        if (s < 0.0f) s *= Mathf::Clamp01(elasticity);
        return punch * ((1.0f - t) * s);
    };
}

// Random offsets for a shake, chosen when it starts; the curve runs through them and back to zero.
struct ShakePath {
    // Each point is where a segment ends; the first segment starts from an implied zero. The list
    // stays empty until the tween begins.
    std::vector<Vector3> points;
    Vector3 At(float t) const {
        if (points.empty()) return Vector3::zero;
        const float n = static_cast<float>(points.size());
        const float x = t * n;
        // The whole part picks the segment and the remainder the place in it. With 4 points, t 0.6
        // gives x 2.4, which is 0.4 of the way from points[1] to points[2].
        const int i = static_cast<int>(x);
        // At t 1 the index equals the size, so the last point is returned instead of reading past
        // the end.
        if (i >= static_cast<int>(points.size())) return points.back();
        const Vector3 from = i == 0 ? Vector3::zero : points[static_cast<std::size_t>(i - 1)];
        return Vector3::LerpUnclamped(from, points[static_cast<std::size_t>(i)], x - static_cast<float>(i));
    }
};

std::shared_ptr<ShakePath> MakeShakePath() { return std::make_shared<ShakePath>(); }

void FillShakePath(ShakePath& path, float duration, const Vector3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    TweenService& svc = Engine::Current().Service<TweenService>();
    // Vibrato counts points per second: 10 over 0.5 seconds gives 5, four random ones and the
    // closing zero. The minimum of 2 guarantees one real offset for very short shakes and keeps
    // the fade's divisor at 1 or more.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    path.points.clear();
    float angle = svc.RandomRange(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Each point lies roughly opposite the previous one, which makes the motion a shake and
        // not a drift. With randomness 0 it goes back and forth along one line.
        if (i > 0) angle = angle - 180.0f + svc.RandomRange(-randomness, randomness);
        // Tilts the direction out of the XY plane by at most half the randomness, so 90 allows 45
        // degrees either way and 0 keeps z at zero.
        const float elevation = svc.RandomRange(-randomness, randomness) * 0.5f * Mathf::Deg2Rad;
        const float a = angle * Mathf::Deg2Rad;
        const Vector3 dir(std::cos(a) * std::cos(elevation), std::sin(a) * std::cos(elevation), std::sin(elevation));
        // With 5 points the four random ones get the factors 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
        // The direction has length 1 and is scaled per axis, so a strength of 0 on an axis keeps
        // the shake off it.
        path.points.push_back(Vector3::Scale(dir, strength) * fade);
    }
    // Closes the path at zero, as Offset requires; without fadeOut this is the only thing that
    // brings the object back.
    path.points.push_back(Vector3::zero);
}

Tween Shake(Transform& t, std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
            const Vector3& strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The path is shared by prepare, which fills it when the tween starts, and the offset
    // function, which reads it on each update. Random numbers are therefore drawn in the order
    // shakes start, not in the order they are created.
    auto path = MakeShakePath();
    auto prepare = [path, duration, strength, vibrato, randomness, fadeOut](Vector3&) {
        FillShakePath(*path, duration, strength, vibrato, randomness, fadeOut);
    };
    Tween tw = Offset(t, std::move(get), std::move(set), prepare, [path](float e) { return path->At(e); }, duration,
                      snapping);
    // Shakes move at an even pace: the path itself carries the shape.
    return tw.SetEase(Ease::Linear);
}

int ForEachMatch(const std::function<bool(const Core&)>& match, const std::function<void(Core&)>& fn) {
    if (!Engine::Exists()) return 0;
    auto* svc = Engine::Current().FindService<TweenService>();
    if (!svc) return 0;
    // A copy, because the function may run user callbacks that create tweens and so change the
    // service's list during the walk. It also keeps each core alive until the walk is done.
    const auto snapshot = svc->tweens();
    int count = 0;
    for (const auto& t : snapshot)
        if (!t->killed && !t->inSequence && match(*t)) {
            fn(*t);
            ++count;
        }
    return count;
}

void KillCore(Core& c, bool complete) {
    // With a dead target, Complete would only set the killed flag; going through Kill makes sure
    // onKill runs.
    if (complete && c.TargetAlive())
        c.Complete();
    else
        c.Kill();
}

}  // namespace

// The lambdas hold a plain pointer to the transform. Passing the same transform as target makes
// the core check that it is alive before calling them; the other component tweens follow this
// pattern.
Tween Tweens::Move(Transform& t, const Vector3& end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<Vector3>(&t, [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration,
                          snapping);
}

// Each update reads the position again and replaces only x, so a MoveY or MoveZ on the same object
// can run alongside. Move writes all three axes and would override them.
Tween Tweens::MoveX(Transform& t, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<float>(&t, [p] { return p->position().x; },
                        [p](float v) { Vector3 q = p->position(); q.x = v; p->SetPosition(q); }, end, duration,
                        snapping);
}
Tween Tweens::MoveY(Transform& t, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<float>(&t, [p] { return p->position().y; },
                        [p](float v) { Vector3 q = p->position(); q.y = v; p->SetPosition(q); }, end, duration,
                        snapping);
}
Tween Tweens::MoveZ(Transform& t, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<float>(&t, [p] { return p->position().z; },
                        [p](float v) { Vector3 q = p->position(); q.z = v; p->SetPosition(q); }, end, duration,
                        snapping);
}

Tween Tweens::LocalMove(Transform& t, const Vector3& end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<Vector3>(&t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end,
                          duration, snapping);
}
// The axis is merged into the current local position on each update, as in MoveX, leaving y and z
// to other tweens.
Tween Tweens::LocalMoveX(Transform& t, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<float>(&t, [p] { return p->localPosition().x; },
                        [p](float v) { Vector3 q = p->localPosition(); q.x = v; p->SetLocalPosition(q); }, end,
                        duration, snapping);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<float>(&t, [p] { return p->localPosition().y; },
                        [p](float v) { Vector3 q = p->localPosition(); q.y = v; p->SetLocalPosition(q); }, end,
                        duration, snapping);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Value<float>(&t, [p] { return p->localPosition().z; },
                        [p](float v) { Vector3 q = p->localPosition(); q.z = v; p->SetLocalPosition(q); }, end,
                        duration, snapping);
}

// The angles become a quaternion once, up front. A quaternion holds an orientation and not a
// number of turns, so an end of 360 degrees on one axis means the same as 0.
Tween Tweens::Rotate(Transform& t, const Vector3& endEuler, float duration) {
    Transform* p = &t;
    return Value<Quaternion>(&t, [p] { return p->rotation(); }, [p](Quaternion q) { p->SetRotation(q); },
                             Quaternion::Euler(endEuler), duration);
}
Tween Tweens::LocalRotate(Transform& t, const Vector3& endEuler, float duration) {
    Transform* p = &t;
    return Value<Quaternion>(&t, [p] { return p->localRotation(); }, [p](Quaternion q) { p->SetLocalRotation(q); },
                             Quaternion::Euler(endEuler), duration);
}

Tween Tweens::Scale(Transform& t, const Vector3& end, float duration) {
    Transform* p = &t;
    return Value<Vector3>(&t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end,
                          duration);
}
Tween Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

Tween Tweens::AnchorPos(ui::RectTransform& rt, const Vector2& end, float duration, bool snapping) {
    ui::RectTransform* p = &rt;
    return Value<Vector2>(&rt, [p] { return p->anchoredPosition(); }, [p](Vector2 v) { p->SetAnchoredPosition(v); },
                          end, duration, snapping);
}
Tween Tweens::SizeDelta(ui::RectTransform& rt, const Vector2& end, float duration) {
    ui::RectTransform* p = &rt;
    return Value<Vector2>(&rt, [p] { return p->sizeDelta(); }, [p](Vector2 v) { p->SetSizeDelta(v); }, end,
                          duration);
}
Tween Tweens::Fade(ui::CanvasGroup& group, float endAlpha, float duration) {
    ui::CanvasGroup* p = &group;
    return Value<float>(&group, [p] { return p->alpha(); }, [p](float v) { p->SetAlpha(v); }, endAlpha, duration);
}
// Touches only the alpha, so the red, green and blue set by others are kept while it runs.
Tween Tweens::Fade(ui::Graphic& graphic, float endAlpha, float duration) {
    ui::Graphic* p = &graphic;
    return Value<float>(&graphic, [p] { return p->color.a; }, [p](float v) { p->color.a = v; }, endAlpha, duration);
}
// Writes the whole colour including alpha, so it competes with a Fade on the same graphic, and the
// one updated later in the frame wins.
Tween Tweens::ColorTo(ui::Graphic& graphic, const Color& end, float duration) {
    ui::Graphic* p = &graphic;
    return Value<Color>(&graphic, [p] { return p->color; }, [p](Color c) { p->color = c; }, end, duration);
}
Tween Tweens::FillAmount(ui::Image& image, float end, float duration) {
    ui::Image* p = &image;
    return Value<float>(&image, [p] { return p->fillAmount(); }, [p](float v) { p->SetFillAmount(v); }, end,
                        duration);
}
// Drives both axes at once; the two single-axis versions below leave the other axis to its own
// tween.
Tween Tweens::NormalizedPos(ui::ScrollRect& scroll, const Vector2& end, float duration) {
    ui::ScrollRect* p = &scroll;
    return Value<Vector2>(&scroll, [p] { return p->normalizedPosition(); },
                          [p](Vector2 v) { p->SetNormalizedPosition(v); }, end, duration);
}
Tween Tweens::HorizontalNormalizedPos(ui::ScrollRect& scroll, float end, float duration) {
    ui::ScrollRect* p = &scroll;
    return Value<float>(&scroll, [p] { return p->horizontalNormalizedPosition(); },
                        [p](float v) { p->SetHorizontalNormalizedPosition(v); }, end, duration);
}
Tween Tweens::VerticalNormalizedPos(ui::ScrollRect& scroll, float end, float duration) {
    ui::ScrollRect* p = &scroll;
    return Value<float>(&scroll, [p] { return p->verticalNormalizedPosition(); },
                        [p](float v) { p->SetVerticalNormalizedPosition(v); }, end, duration);
}

// There is no target, so nothing ends the tween when the things its functions refer to go away.
// The caller must keep them valid or tie the tween to an object with SetTarget, which also lets
// Kill find it by object.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Value<float>(nullptr, std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                 float duration) {
    return Value<Vector2>(nullptr, std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                 float duration) {
    return Value<Vector3>(nullptr, std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                 float duration) {
    return Value<Color>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    Transform* p = &t;
    return Offset(t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, nullptr,
                  PunchCurve(punch, vibrato, elasticity), duration, snapping);
}

Tween Tweens::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // Offsets are Euler angles on top of the start rotation, kept in a shared base.
    Transform* p = &t;
    // The offset machinery works on vectors, so the start rotation is kept here by the getter,
    // which reports a zero base. The setter then receives the bare Euler offset and multiplies it
    // onto the stored rotation; a zero offset at the end restores that rotation.
    auto startRot = std::make_shared<Quaternion>();
    return Offset(
        t, [p, startRot] { *startRot = p->localRotation(); return Vector3::zero; },
        [p, startRot](Vector3 e) { p->SetLocalRotation(*startRot * Quaternion::Euler(e)); }, nullptr,
        PunchCurve(punch, vibrato, elasticity), duration, false);
}

// The punch is added to the scale, not multiplied: a punch of 0.2 peaks below 1.2 on a scale of 1
// and below 2.2 on a scale of 2.
Tween Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return Offset(t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, nullptr,
                  PunchCurve(punch, vibrato, elasticity), duration, false);
}

Tween Tweens::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    Transform* p = &t;
    return Shake(t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, duration,
                 strength, vibrato, randomness, snapping, fadeOut);
}

// The single strength goes to all three axes, z included; the vector version can leave an axis
// out.
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    Transform* p = &t;
    // Same arrangement as in PunchRotation: the getter stores the rotation and returns zero, so
    // the path's points act as Euler angles on top of it.
    auto startRot = std::make_shared<Quaternion>();
    return Shake(
        t, [p, startRot] { *startRot = p->localRotation(); return Vector3::zero; },
        [p, startRot](Vector3 e) { p->SetLocalRotation(*startRot * Quaternion::Euler(e)); }, duration, strength,
        vibrato, randomness, false, fadeOut);
}

Tween Tweens::ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
    Transform* p = &t;
    return Shake(t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, duration, strength,
                 vibrato, randomness, false, fadeOut);
}

// An empty tween of zero length: once the delay has passed, its first update is also its last and
// runs the function. Even with delay 0 the call waits for the Tween phase. Killing it cancels the
// call, while completing it runs the function early.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto core = NewCore(nullptr, 0.0f);
    core->delay = delay > 0.0f ? delay : 0.0f;
    core->unscaled = ignoreTimeScale;
    core->onComplete = std::move(fn);
    return Register(core);
}

Sequence Tweens::NewSequence() {
    // The duration starts at 0 and grows with each addition. The sequence has to be filled before
    // its first update, because an empty one completes right there.
    auto core = NewCore(nullptr, 0.0f);
    core->isSequence = true;
    core->ease = Ease::Linear;
    if (!Engine::Exists()) return Sequence();
    Engine::Current().Service<TweenService>().Add(core);
    return Sequence(core);
}

int Tweens::Kill(const Object& target, bool complete) {
    return ForEachMatch([&](const Core& c) { return c.Matches(target); },
                        [complete](Core& c) { KillCore(c, complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    // An empty id matches nothing; otherwise it would hit every tween that was never given one.
    return ForEachMatch([&](const Core& c) { return !c.id.empty() && c.id == id; },
                        [complete](Core& c) { KillCore(c, complete); });
}

// Sequence children are not counted; killing their sequence flags them.
int Tweens::KillAll(bool complete) {
    return ForEachMatch([](const Core&) { return true; }, [complete](Core& c) { KillCore(c, complete); });
}

int Tweens::Complete(const Object& target) {
    return ForEachMatch([&](const Core& c) { return c.Matches(target); }, [](Core& c) { KillCore(c, true); });
}

// Paused tweens and those still in their delay count too, since only killed ones and sequence
// children are left out.
bool Tweens::IsTweening(const Object& target) {
    return ForEachMatch([&](const Core& c) { return c.Matches(target); }, [](Core&) {}) > 0;
}

bool Tweens::IsTweening(std::string_view id) {
    return ForEachMatch([&](const Core& c) { return !c.id.empty() && c.id == id; }, [](Core&) {}) > 0;
}

// A sequence counts as one, whatever the number of its children.
int Tweens::TotalActiveTweens() {
    return ForEachMatch([](const Core&) { return true; }, [](Core&) {});
}

}  // namespace engine
