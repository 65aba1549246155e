/*
 * Draws and times the rope as a small state machine driven by Update. The shooting methods place
 * the rope at its hook, record where it should end and call Launch, which builds the coil,
 * restarts the clock and shows the line. Update then moves from extending to straightening, and
 * from there to a held straight line or, after a failed shot, to retraction. The stages share
 * startTime, so its restarts matter as much as the state changes.
 */
#include "hero/Rope.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace QRV {

namespace {
constexpr float kPhiSpeed = 0.6283185f;
constexpr float kMaxR = 0.225f;
constexpr float kMaxL = 30.0f;
constexpr float kDz = 0.1f;
constexpr float kMinShotDistance = 1.0f;
}  // namespace

// Fills in only what is missing, so repeated calls are cheap. Launch calls it too, which lets a
// rope be shot before Start has run.
void Rope::EnsureParts() {
    if (!lr) lr = GetComponent<engine::LineRenderer>();
    if (lr && !mat) {
        mat = lr->sharedMaterial();
        if (!mat) {
            mat = std::make_shared<engine::Material>();
            mat->SetColor(engine::Color::white);
            lr->SetSharedMaterial(mat);
        }
    }
    if (!maker) maker = std::make_unique<RopePointsMaker>(kPhiSpeed, kMaxR, kMaxL, kDz);
}

void Rope::Start() {
    state = State::disabled;
    EnsureParts();
    if (lr) lr->useWorldSpace = false;
    SetLineVisible(false);
}

engine::Vector3 Rope::target() const {
    // The offset is added along world axes, so it does not turn with the target.
    if (movingTarget) return movingTarget->position() + offset;
    return staticTarget;
}

bool Rope::RopeEnabled() const { return lr && lr->enabled(); }

void Rope::SetLineVisible(bool visible) {
    if (lr) lr->SetEnabled(visible);
}

void Rope::PlaceAtHook() {
    engine::Transform& self = transform();
    if (HookPlaceholder) self.SetPosition(HookPlaceholder->position());
    const engine::Vector3 end = movingTarget || state != State::disabled ? target() : lastTarget_;
    // The limit is on the squared length, so ends closer than 0.0001 units are skipped: they give
    // no usable direction to face.
    if ((end - self.position()).sqrMagnitude() > 1e-8f) self.LookAt(end);
}

// The caller must set the target fields and the rope's position first, since the coil's length is
// the distance between them.
void Rope::Launch(float incTime, float strTime) {
    EnsureParts();
    increasingTime = incTime;
    straighteningTime = strTime;
    const float distance = (target() - transform().position()).magnitude();
    const std::vector<engine::Vector3> coil = maker->CreateCurve(distance);
    startTime = engine::Time::time();
    if (lr) lr->SetPositions(coil);
    state = State::increasing;
    // Progress goes to zero before the line is shown, otherwise the whole coil could appear at
    // once.
    SetRopeExpandProgress(0.0f);
    SetLineVisible(true);
}

void Rope::ShootTarget(const engine::Vector3& targetPoint, float incTime, float strTime, bool /*useDelay*/) {
    engine::Transform& self = transform();
    if (HookPlaceholder) self.SetPosition(HookPlaceholder->position());
    if ((targetPoint - self.position()).sqrMagnitude() > 1e-8f) self.LookAt(targetPoint);
    // target() prefers a moving target, so an old one must go before the fixed point can count.
    movingTarget.Reset();
    // A point at 1 unit or nearer starts no shot: state, clock and line visibility stay as they
    // were, though the rope has already turned to the point.
    if ((targetPoint - self.position()).magnitude() <= kMinShotDistance) return;
    failShoot = false;
    staticTarget = targetPoint;
    lastTarget_ = targetPoint;
    Launch(incTime, strTime);
}

void Rope::ShootMovingTarget(engine::Transform& targetTransform, const engine::Vector3& targetOffset, float incTime,
                             float strTime, bool /*useDelay*/) {
    engine::Transform& self = transform();
    if (HookPlaceholder) self.SetPosition(HookPlaceholder->position());
    failShoot = false;
    movingTarget = &targetTransform;
    offset = targetOffset;
    lastTarget_ = target();
    if ((lastTarget_ - self.position()).sqrMagnitude() > 1e-8f) self.LookAt(lastTarget_);
    Launch(incTime, strTime);
}

void Rope::ShootFail(const engine::Vector3& direction, float maxDistance, float incTime, float strTime,
                     bool /*useDelay*/) {
    failShoot = true;
    engine::Transform& self = transform();
    if (HookPlaceholder) self.SetPosition(HookPlaceholder->position());
    if (direction.sqrMagnitude() > 1e-8f) self.SetForward(direction);
    // A miss has no object to hold on to, so the rope's own transform serves as the anchor:
    // direction (0, 0, 1) with maxDistance 30 ends 30 units along world z from the hook.
    movingTarget = &self;
    offset = direction * maxDistance;
    lastTarget_ = target();
    Launch(incTime, strTime);
}

void Rope::Disable() {
    state = State::disabled;
    SetLineVisible(false);
}

void Rope::Decrease() {
    // Retraction is timed from this moment, not from the launch.
    startTime = engine::Time::time();
    state = State::dragDecreasing;
}

void Rope::ResetBeforeShooting() {
    // With a zero time, a later retraction completes on its first Update.
    dragDecreasingTime = 0.0f;
    startTime = 0.0f;
    StartDelay = 0.0f;
    staticTarget = zeroVector;
    offset = zeroVector;
    t = 0.0f;
}

void Rope::SetRopeExpandProgress(float n) {
    if (mat) mat->SetFloat(kProgress, n);
}

void Rope::PlaySound() {
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
}

void Rope::Update() {
    if (state == State::disabled) return;
    // After a miss the anchor is the rope itself, so it is left out here; lastTarget_ then keeps
    // the point fixed at launch instead of moving with the hand.
    if (movingTarget && movingTarget.get() != &transform()) lastTarget_ = target();
    PlaceAtHook();
    const float now = engine::Time::time();
    switch (state) {
        case State::increasing:
            // A zero duration counts as finished, which also avoids dividing by zero.
            t = increasingTime > 0.0f ? engine::Mathf::Clamp01((now - startTime) / increasingTime) : 1.0f;
            SetRopeExpandProgress(t);
            if (t >= 1.0f) state = State::straightening;
            break;
        case State::straightening:
            // The clock still runs from the launch, so the extending time is subtracted: with both
            // times 0.5 and a start at 10, a time of 10.75 gives 0.5.
            t = straighteningTime > 0.0f
                    ? engine::Mathf::Clamp01((now - startTime - increasingTime) / straighteningTime)
                    : 1.0f;
            if (lr && maker) lr->SetPositions(maker->straighteningPoints(t));
            if (t >= 1.0f) {
                state = failShoot ? State::dragDecreasing : State::decreasing;
                // Retraction measures from startTime, so the clock restarts here; otherwise the
                // time already spent extending would count towards it.
                if (failShoot) startTime = now;
                if (lr) lr->SetPositions({engine::Vector3(), transform().InverseTransformPoint(lastTarget_)});
            }
            break;
        case State::decreasing:
            // The end is converted again each frame because the rope object moves and turns while
            // its points are stored in local space.
            if (lr && lr->positionCount() >= 2) lr->SetPosition(1, transform().InverseTransformPoint(lastTarget_));
            break;
        case State::dragDecreasing:
            t = dragDecreasingTime > 0.0f ? engine::Mathf::Clamp01((now - startTime) / dragDecreasingTime) : 1.0f;
            SetRopeExpandProgress(1.0f - t);
            if (t >= 1.0f) Disable();
            break;
        case State::disabled:
        case State::fail:
            break;
    }
}

}  // namespace QRV
