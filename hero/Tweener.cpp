/*
 * Advances queued position and rotation tweens by a fixed step. MoveTo and RotateTo record the
 * starting pose at the moment of the call and append to `tweens`; Step takes that list away,
 * advances it, runs the callbacks, then rebuilds it from the unfinished entries.
 */
#include "hero/Tweener.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace QRV {

namespace {
// Step times summed in floats fall a hair short of a duration they divide.
constexpr float kTimeSlack = 1e-5f;

bool Done(const Tweener::Tween& t) { return t.Timeout >= t.Time - kTimeSlack; }
}  // namespace

void Tweener::Awake() { Instance = this; }

void Tweener::OnDestroy() {
    // Cleared only while it still names this driver, so another one that has since woken keeps its
    // place.
    if (Instance == this) Instance.Reset();
}

void Tweener::MoveTo(engine::Transform& trans, const engine::Vector3& targetPos, float time, OnFinish onFinish) {
    Tween t;
    t.Transform = &trans;
    t.Time = time;
    t.callback = std::move(onFinish);
    t.StartPos = trans.position();
    t.TargetPos = targetPos;
    tweens.push_back(std::move(t));
}

void Tweener::RotateTo(engine::Transform& trans, const engine::Quaternion& rot, float time, OnFinish onFinish) {
    Tween t;
    t.Transform = &trans;
    t.Time = time;
    t.callback = std::move(onFinish);
    t.isRotation = true;
    t.StartRot = trans.rotation();
    t.TargetRot = rot;
    tweens.push_back(std::move(t));
}

void Tweener::FixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void Tweener::Step(float dt) {
    finishedTweens.clear();
    // A callback may start a new tween: it joins the list for the next pass.
    std::vector<Tween> running;
    running.swap(tweens);
    for (Tween& t : running) {
        if (!t.Transform) continue;
        t.Timeout += dt;
        // A duration of zero or less skips the division and lands on the target in the first step;
        // 0.1 s of 0.5 s gives k = 0.2.
        const float k = t.Time > 0.0f ? engine::Mathf::Clamp01(t.Timeout / t.Time) : 1.0f;
        if (t.isRotation)
            t.Transform->SetRotation(engine::Quaternion::Slerp(t.StartRot, t.TargetRot, k));
        else
            t.Transform->SetPosition(t.StartPos + (t.TargetPos - t.StartPos) * k);
        if (Done(t)) {
            finishedTweens.push_back(t);
            if (t.callback) t.callback();
        }
    }
    std::vector<Tween> kept;
    for (Tween& t : running)
        if (t.Transform && !Done(t)) kept.push_back(std::move(t));
    // Tweens added by callbacks go after the older ones, so on a shared transform the newer one
    // writes last.
    for (Tween& t : tweens) kept.push_back(std::move(t));
    tweens.swap(kept);
}

}  // namespace QRV
