/*
 * Creates game objects, attaches their components, delivers messages along the hierarchy and finds
 * objects by name, path or tag. Create ends in Place, which hands ownership to a scene and records
 * the slot the object got there; tag lookups later order their results by that slot. The tag index
 * is shared by all objects, and SetTag and the destructor keep it in step with each object's tag.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Tagged objects by tag, so a look-up by tag (which scripts make every frame) visits the few objects that carry
// it, not every object of the city. "Untagged" is left out: nearly everything carries it.
constexpr std::string_view kUntagged = "Untagged";

// Together with std::equal_to<>, is_transparent lets find take a string_view directly, so a lookup
// builds no temporary std::string.
struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TagIndex = std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>>;

// Never freed: objects may be destroyed during static destruction.
TagIndex& Tagged() {
    static auto* index = new TagIndex();
    return *index;
}

// The tag passed in must be the one the object is listed under, so call this before tag_ changes.
// A tag whose last object leaves is dropped from the map.
void Unlist(GameObject& go, const std::string& tag) {
    if (tag == kUntagged) return;
    auto it = Tagged().find(tag);
    if (it == Tagged().end()) return;
    std::erase(it->second, &go);
    if (it->second.empty()) Tagged().erase(it);
}

// The walk order over the loaded scenes: scene by scene, then by place in the scene.
struct WalkOrder {
    std::vector<SceneData*> scenes = LoadedScenes();
    // False for an object the walk would not meet (not in a loaded scene, inactive, being destroyed).
    bool Key(const GameObject& go, std::pair<std::size_t, std::size_t>& key) const {
        if (go.destroyRequested() || !go.activeInHierarchy()) return false;
        const auto it = std::find(scenes.begin(), scenes.end(), go.sceneData());
        if (it == scenes.end()) return false;
        // Pairs compare the scene first: place 57 of scene 0 comes before place 3 of scene 1.
        key = {static_cast<std::size_t>(it - scenes.begin()), go.sceneOrder()};
        return true;
    }
};

}  // namespace

// The transform becomes components_[0], and the destructor relies on that place. AttachComponent
// is not used for it, since that would notify the engine of an object that has no scene yet.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
    name_ = std::move(name);
    transform_ = transform.get();
    static_cast<Component*>(transform_)->gameObject_ = this;
    static_cast<Component*>(transform_)->typeId_ = component_type::ConcreteIdOf(*transform_);
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Leaves the index first, so a component destructor that looks up this tag is not handed an
    // object half torn down.
    Unlist(*this, tag_);
    // Components go in reverse order so scripts die before the transform they may read.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith<Transform>(std::move(name), parent); }

// A parent decides the scene; without one the engine does. The slot is read before the push, so in
// a scene of five objects the new one gets index 5. The active flag is worked out last: under an
// inactive parent the object stays inactive although its own flag is on.
GameObject* GameObject::Place(std::unique_ptr<GameObject> owned, Transform* parent) {
    Engine& engine = Engine::Current();
    GameObject* go = owned.get();
    SceneData& scene = parent ? *parent->gameObject().scene_ : engine.SceneForNewObjects();
    go->scene_ = &scene;
    go->sceneIndex_ = scene.objects.size();
    scene.objects.push_back(std::move(owned));
    engine.NoteBuilt(*go);
    if (parent) go->transform_->SetParent(parent, false);
    go->activeInHierarchy_ = go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    return go;
}

// Owner and type id are filled in before the engine hears of the component, because its Awake may
// run inside that call.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->typeId_ = component_type::ConcreteIdOf(*raw);
    components_.push_back(std::move(component));
    Engine::Current().OnComponentAttached(*this, *raw);
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Debug::LogError("[engine] A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    if (layer_ == value) return;
    layer_ = value;
    // Physics files its objects by layer: a watched transform is listed as if it had moved.
    if (transform_ && transform_->watchedBelow_ > 0) transform_->ListWatched();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Current().Reconcile(*this);
}

Scene GameObject::scene() const { return Scene(scene_ ? scene_->handle : 0); }

// Depth first, the object before its children, so GetComponentInChildren prefers a component on
// the object itself. Unless inactive objects are wanted, one cuts off everything below it.
void GameObject::CollectInChildren(const std::type_info*, bool includeInactive,
                                   std::vector<const GameObject*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(this);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(nullptr, includeInactive, out);
}

namespace {
void Deliver(GameObject& go, const std::string& name, const std::any& arg, bool& received) {
    // HandleMessage stands left of || so that every script gets the message; the other way round,
    // the first receiver would short-circuit the rest. GetComponents returns its own vector, so a
    // handler that adds a component does not disturb the loop.
    for (auto* mb : go.GetComponents<MonoBehaviour>()) received = mb->HandleMessage(name, arg) || received;
}
void ReportUnreceived(const GameObject& go, const std::string& name, SendMessageOptions options, bool received) {
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("[engine] SendMessage " + name + " has no receiver on " + go.name() + "!");
}
}  // namespace

void GameObject::SendMessage(const std::string& name, const std::any& arg, SendMessageOptions options) {
    bool received = false;
    // An inactive object receives nothing, which RequireReceiver reports as a missing receiver.
    if (activeInHierarchy_) Deliver(*this, name, arg, received);
    ReportUnreceived(*this, name, options, received);
}

void GameObject::BroadcastMessage(const std::string& name, const std::any& arg, SendMessageOptions options) {
    bool received = false;
    std::vector<const GameObject*> all;
    // Targets are gathered before the first handler runs, so handlers that reparent objects do not
    // change who is called.
    CollectInChildren(nullptr, false, all);
    for (const GameObject* go : all) Deliver(const_cast<GameObject&>(*go), name, arg, received);
    ReportUnreceived(*this, name, options, received);
}

void GameObject::SendMessageUpwards(const std::string& name, const std::any& arg, SendMessageOptions options) {
    bool received = false;
    // An inactive object is passed over without ending the climb, so a message sent from one can
    // still reach an active ancestor.
    for (Transform* t = transform_; t; t = t->parent())
        if (t->gameObject().activeInHierarchy()) Deliver(t->gameObject(), name, arg, received);
    ReportUnreceived(*this, name, options, received);
}

// A name without a slash matches an active object at any depth, the first in walk order. For
// "/City/Shop/Door" the leading slash goes, a root named "City" must match, and "Shop/Door" is
// looked up below it. If that fails the search goes on, since another root may carry the same
// name.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::string_view path = nameOrPath;
    if (isPath && path.front() == '/') path.remove_prefix(1);
    for (SceneData* scene : LoadedScenes())
        for (const auto& go : scene->objects) {
            if (!go || go->destroyRequested_ || !go->activeInHierarchy_) continue;
            if (!isPath) {
                if (go->name_ == nameOrPath) return go.get();
                continue;
            }
            if (go->transform_->parent()) continue;
            const auto slash = path.find('/');
            if (go->name_ != path.substr(0, slash)) continue;
            Transform* t = go->transform_->Find(path.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
    return nullptr;
}

void GameObject::SetTag(std::string value) {
    if (value == tag_) return;
    Unlist(*this, tag_);
    tag_ = std::move(value);
    if (tag_ != kUntagged) Tagged()[tag_].push_back(this);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    if (tag == kUntagged) {
        for (SceneData* scene : LoadedScenes())
            for (const auto& go : scene->objects)
                if (go && !go->destroyRequested_ && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
        return nullptr;
    }
    const auto it = Tagged().find(tag);
    if (it == Tagged().end()) return nullptr;
    const WalkOrder order;
    GameObject* first = nullptr;
    std::pair<std::size_t, std::size_t> firstKey, key;
    // The index keeps tagging order, not walk order, so the smallest key is picked in one pass: of
    // (1, 2), (0, 9) and (0, 4) the last wins.
    for (GameObject* go : it->second)
        if (order.Key(*go, key) && (!first || key < firstKey)) {
            first = go;
            firstKey = key;
        }
    return first;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (tag == kUntagged) {
        for (SceneData* scene : LoadedScenes())
            for (const auto& go : scene->objects)
                if (go && !go->destroyRequested_ && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
        return out;
    }
    const auto it = Tagged().find(tag);
    if (it == Tagged().end()) return out;
    const WalkOrder order;
    std::vector<std::pair<std::pair<std::size_t, std::size_t>, GameObject*>> found;
    std::pair<std::size_t, std::size_t> key;
    for (GameObject* go : it->second)
        if (order.Key(*go, key)) found.emplace_back(key, go);
    // Puts the matches in the order the scene walk above would have found them.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.reserve(found.size());
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

}  // namespace engine
