#pragma once
// Position, rotation and scale in a parent hierarchy. Left-handed, +Y up, +Z forward; angles in degrees.
// World values are computed from the parent chain on demand. `changeVersion()` grows on every change to this
// transform or an ancestor's, so physics can tell when a collider's pose must be pushed.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, like the engine. A parent in another scene moves this object there.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // Object path from the root, names joined by '/'.
    std::string GetPath() const;

    bool hasChanged = false;
    std::uint64_t changeVersion() const;
    // Grows whenever any transform changes parent, so a cached look-up up the parents can tell it is stale.
    static std::uint64_t hierarchyVersion();

    // Watching: a watched transform is listed when it or an ancestor changes (or its object changes layer), so
    // a system that mirrors many objects visits only the moved ones. Watching lasts the transform's life.
    void Watch();
    // Hands over the transforms listed since the last call, each once.
    static void TakeMoved(std::vector<Transform*>& out);

private:
    friend class GameObject;
    friend class Engine;
    void Touch();
    void ListWatched();
    void CountWatched(int delta);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{0, 0, 0, 1};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 0;
    int watchedBelow_ = 0;  // watched transforms in this subtree, this one included
    bool watched_ = false;
    bool listed_ = false;
};

}  // namespace engine
