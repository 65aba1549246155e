/*
 * Stores each transform's local position, rotation and scale, and works out world values by
 * walking up the parents on every read. World setters convert into the parent's space and end in
 * the local setters, which call Touch to stamp a new version and list the watched transforms at or
 * below the change. A mirroring system calls Watch on a transform once, then drains the list with
 * TakeMoved. The counters and the list are plain globals without locks, so calls must stay on one
 * thread.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// One counter serves all transforms, so versions can be compared across a parent chain. If a child
// was touched at 7 and its parent at 8, the child's changeVersion goes from 7 to 8.
std::uint64_t g_transformVersion = 0;
std::uint64_t g_hierarchyVersion = 0;

// An axis with zero scale gives 0 instead of infinity or NaN, so that coordinate is lost: (4, 5,
// 6) over scale (2, 0, 1) gives (2, 0, 6).
Vector3 DivideSafe(const Vector3& v, const Vector3& s) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(div(v.x, s.x), div(v.y, s.y), div(v.z, s.z));
}

std::vector<Transform*>& Moved() {
    static std::vector<Transform*> moved;
    return moved;
}

}  // namespace

std::uint64_t Transform::hierarchyVersion() { return g_hierarchyVersion; }

// Only the pending list is cleaned. A vector already handed out by TakeMoved keeps its raw
// pointers, so its holder must finish with them before the transforms die.
Transform::~Transform() {
    if (listed_) {
        auto& moved = Moved();
        moved.erase(std::remove(moved.begin(), moved.end(), this), moved.end());
    }
}

// The early return keeps a second call from counting this transform twice in every ancestor.
// Watching does not list it; the next change does.
void Transform::Watch() {
    if (watched_) return;
    watched_ = true;
    CountWatched(1);
}

// Walks the current parent links, so the chain must be in place when this runs.
void Transform::CountWatched(int delta) {
    if (delta == 0) return;
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += delta;
}

// Descends only where the count says something is watched, so an unwatched subtree costs one
// comparison. `listed_` keeps a transform that moves many times down to one entry.
void Transform::ListWatched() {
    if (watched_ && !listed_) {
        listed_ = true;
        Moved().push_back(this);
    }
    for (Transform* child : children_)
        if (child->watchedBelow_ > 0) child->ListWatched();
}

// Clearing before the swap hands the list an empty buffer whose capacity is reused. Dropping the
// flags lets the next change list these transforms again.
void Transform::TakeMoved(std::vector<Transform*>& out) {
    out.clear();
    out.swap(Moved());
    for (Transform* t : out) t->listed_ = false;
}

// `hasChanged` is set on this transform alone; descendants learn of the change through
// changeVersion or the watched list.
void Transform::Touch() {
    version_ = ++g_transformVersion;
    hasChanged = true;
    if (watchedBelow_ > 0) ListWatched();
}

std::uint64_t Transform::changeVersion() const {
    std::uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::SetLocalPosition(const Vector3& v) {
    localPosition_ = v;
    Touch();
}
// Normalising keeps rounding error from building up when Rotate multiplies onto the old value
// again and again.
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = Quaternion::Normalize(q);
    Touch();
}
void Transform::SetLocalScale(const Vector3& v) {
    localScale_ = v;
    Touch();
}
Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

// Each level asks its parent for position, rotation and scale, and each of those climbs to the
// root, so the cost grows with the square of the depth. Keep the result in a local inside loops.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
// Scales multiply axis by axis and ignore rotations between levels, so the skew of a rotated child
// under an uneven scale is not represented.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction, Vector3(0, 1, 0))); }
void Transform::SetUp(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3(0, 1, 0), direction));
}
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3(1, 0, 0), direction));
}

// Self turns the delta by the rotation but does not scale it: a delta of length 1 moves one world
// unit even at scale 2.
void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(euler);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}
// Turns the offset from the point, then the object itself by the same rotation. Half a turn about
// Y around the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}
void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

// Scale, then rotate, then move; the inverse undoes these in reverse. Unrotated at (10, 0, 0) with
// scale 2, local x 3 becomes 16, and back (16 - 10) / 2 = 3.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::TransformVector(const Vector3& local) const { return rotation() * Vector3::Scale(lossyScale(), local); }
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return DivideSafe(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return DivideSafe(Quaternion::Inverse(rotation()) * world, lossyScale());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starting at the new parent itself also refuses parenting a transform to itself. A cycle
    // would make every walk up the parents endless.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) {
            Debug::LogError("[engine] Cannot make " + name() + " a child of its own descendant");
            return;
        }
    // The world pose depends on the old parent chain, so it must be read before the links change.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The whole subtree's watched count leaves the old ancestors here and joins the new ones
        // below.
        parent_->CountWatched(-watchedBelow_);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->CountWatched(watchedBelow_);
    }
    ++g_hierarchyVersion;
    // Writes the fields directly so the single Touch below covers the whole move. That Touch is
    // needed even when local values are kept, since the world pose may differ under the new
    // parent.
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
        localScale_ = parent_ ? DivideSafe(worldScale, parent_->lossyScale()) : worldScale;
    }
    Touch();
    if (!Engine::Exists()) return;
    Engine& engine = Engine::Current();
    // Detaching to no parent leaves the object in its present scene.
    if (parent_ && parent_->gameObject().sceneData() != gameObject().sceneData())
        engine.MoveToScene(gameObject(), *parent_->gameObject().sceneData());
    if (!engine.IsBuilding()) engine.Reconcile(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("[engine] Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first child matching each name and does not go back: with two children named "a",
// "a/b" looks only under the first. "a/" finds "a", and an empty path finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index is the final place, counted after removal: moving A to 1 in A, B, C gives B, A, C.
// Poses do not depend on sibling order, so no version changes.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// Iterates over a copy because SetParent removes each child from `children_`.
void Transform::DetachChildren() {
    const auto kids = children_;
    for (Transform* child : kids) child->SetParent(nullptr, true);
}

std::string Transform::GetPath() const {
    std::string path = gameObject().name();
    for (const Transform* p = parent_; p; p = p->parent_) path = p->gameObject().name() + "/" + path;
    return path;
}

}  // namespace engine
