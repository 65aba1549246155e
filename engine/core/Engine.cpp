/*
 * Runs the frame and the life of scenes, objects and scripts. Step advances the clocks, takes
 * starts, fixed steps, updates, coroutines, delayed calls and hooks in a fixed order, and leaves
 * queued destruction and scene changes to the end. Reconcile compares what an object's scripts
 * were last told with what should hold now and sends the missing Awake, OnEnable or OnDisable.
 * Removal leaves null slots in the object and behaviour lists, which ProcessDestroys closes later,
 * so stored indices stay right meanwhile. Callbacks may queue more work, so queues are swapped out
 * before they are worked through.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kStartSceneName = "Untitled";
// A background load reaches its held 0.9 after three frames.
constexpr float kAsyncProgressPerFrame = 0.3f;
}  // namespace

// The clocks are static and outlive an engine, so each new engine sets them back. A smoothed delta
// of 0 tells Step that there is no earlier frame to smooth from.
void Time::Reset() {
    s_deltaTime = s_unscaledDeltaTime = s_smoothDeltaTime = 0.0f;
    s_fixedDeltaTime = 0.02f;
    s_maximumDeltaTime = 1.0f / 3.0f;
    s_timeScale = 1.0f;
    s_time = s_fixedTime = s_unscaledTime = s_realtime = 0.0;
    s_frameCount = 0;
    s_inFixedStep = false;
}

Engine::Engine(EngineOptions options) : options_(options) {
    assert(!s_current && "only one engine at a time");
    s_current = this;
    Time::Reset();
    // Both scenes get build index -1, as neither comes from the registered list.
    persistent_ = &NewScene(kPersistentSceneName, -1);
    persistent_->loaded = true;
    active_ = &NewScene(kStartSceneName, -1);
    active_->loaded = true;
}

Engine::~Engine() {
    quit_ = true;  // no fresh start scene while tearing down
    // LoadedScenes answers with a copy that has the persistent scene last, so unloading may change
    // scenes_ and kept objects outlive the ordinary scenes.
    for (SceneData* s : LoadedScenes()) UnloadNow(*s);
    scenes_.clear();
    // Services go in the reverse of serviceOrder_, so a later one can still use an earlier one
    // while it is torn down.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        // A service's destructor finds itself and those torn down before it gone, as the map would say.
        if (auto found = services_.find(*it); found != services_.end())
            std::replace(serviceSlots_.begin(), serviceSlots_.end(), found->second.get(), static_cast<EngineService*>(nullptr));
        services_.erase(*it);
    }
    s_current = nullptr;
}

std::size_t service_slot::Next() {
    // Atomic, so two threads asking at once get different numbers.
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    assert(s_current && "no engine is running");
    return *s_current;
}

void Engine::ReportCallbackError(const Object& who, const char* what, const char* error) {
    Debug::LogError("[engine] " + std::string(what) + " of '" + who.name() + "' failed: " + error);
}

// --- scenes -------------------------------------------------------------------------------------------

SceneData& Engine::NewScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    // The reference stays good when scenes_ grows, because the list holds pointers. The scene does
    // not count as loaded until the caller says so.
    SceneData& ref = *scene;
    scenes_.push_back(std::move(scene));
    return ref;
}

// Handles count upwards and are not reused, so the handle of an unloaded scene finds nothing.
SceneData* Engine::SceneByHandle(int handle) {
    for (auto& s : scenes_)
        if (s && s->handle == handle) return s.get();
    return nullptr;
}

std::vector<SceneData*> Engine::LoadedScenes() {
    std::vector<SceneData*> out;
    for (auto& s : scenes_)
        if (s && s->loaded && s.get() != persistent_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_);
    return out;
}

bool Engine::SetActiveScene(SceneData* scene) {
    // The persistent scene can never be the active one.
    if (!scene || !scene->loaded || scene == persistent_) return false;
    SceneData* old = active_;
    active_ = scene;
    // Making the active scene active again succeeds without raising the event. Handle 0 stands for
    // "no scene".
    if (old != scene) SceneManager::activeSceneChanged.Raise(Scene(old ? old->handle : 0), Scene(scene->handle));
    return true;
}

// Opens a build, which holds back lifecycle callbacks until the matching EndBuild. Builds nest,
// and building_ is a stack of their target scenes.
void Engine::BeginBuild(SceneData* scene) {
    ++buildDepth_;
    building_.push_back(scene ? scene : &SceneForNewObjects());
}

void Engine::NoteBuilt(GameObject& go) {
    if (buildDepth_ > 0) built_.emplace_back(&go);
}

void Engine::EndBuild() {
    building_.pop_back();
    // Only the outermost build delivers callbacks; by then everything made in the nested ones
    // exists too.
    if (--buildDepth_ > 0) return;
    // Taken out of the member first, as an Awake may open a build of its own and fill built_
    // again.
    auto built = std::move(built_);
    built_.clear();
    // Roots come first and Reconcile goes down from them, so a parent's active state is settled
    // before its children read it. Objects met again in the second loop get no repeated callbacks,
    // since their flags already match.
    for (auto& ref : built)
        if (GameObject* go = ref.get(); go && !go->transform().parent()) Reconcile(*go);
    for (auto& ref : built)  // objects parented under something that was not built here
        if (GameObject* go = ref.get()) Reconcile(*go);
}

// Moves a root and everything below it. The whole tree must live in the root's scene, because each
// object is taken from that scene by its sceneIndex_.
void Engine::MoveToScene(GameObject& root, SceneData& scene) {
    SceneData* from = root.scene_;
    if (from == &scene) return;
    std::vector<GameObject*> tree{&root};
    // The list grows while it is walked, which lists each parent before its children.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
    for (GameObject* go : tree) {
        // Leaves a null slot behind, so the indices of the objects that stay remain right until
        // ProcessDestroys closes the gap.
        auto owned = std::move(from->objects[go->sceneIndex_]);
        sceneHoles_ = true;
        go->scene_ = &scene;
        go->sceneIndex_ = scene.objects.size();
        scene.objects.push_back(std::move(owned));
    }
}

// Only queues the load; ProcessSceneLoads acts on it at the end of a frame. With an operation the
// load goes to the background queue, where it also waits for allowSceneActivation.
void Engine::RequestSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    if (op) {
        op->sceneName_ = name;
        op->mode_ = mode;
        asyncLoads_.push_back(std::move(op));
    } else {
        pendingLoads_.push_back({name, mode, nullptr});
    }
}

void Engine::RequestUnload(int handle) { pendingUnloads_.push_back(handle); }

void Engine::LoadNow(const std::string& name, LoadSceneMode mode) {
    const auto& reg = SceneManager::registered();
    auto it = std::find_if(reg.begin(), reg.end(), [&](const auto& r) { return r.name == name; });
    // Checked before anything is unloaded, so a wrong name leaves the current scenes standing.
    if (it == reg.end()) {
        Debug::LogError("[engine] Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    const int buildIndex = static_cast<int>(it - reg.begin());
    // A copy, so the builder stays valid if the registered list changes while it runs.
    auto builder = it->builder;
    if (mode == LoadSceneMode::Single) {
        for (SceneData* s : LoadedScenes())
            if (s != persistent_) UnloadNow(*s);
    }
    SceneData& scene = NewScene(name, buildIndex);
    SceneData* old = active_;
    // Set before the builder runs, so code in it that asks for the active scene gets the new one.
    if (mode == LoadSceneMode::Single) active_ = &scene;
    BeginBuild(&scene);
    try {
        if (builder) builder();
    } catch (const std::exception& e) {
        // A failed build is not rolled back: the objects made so far stay and the scene still
        // counts as loaded.
        Debug::LogError("[engine] Building scene '" + name + "' failed: " + e.what());
    }
    scene.loaded = true;
    // Awake and OnEnable run in here, so they come before sceneLoaded; Start waits for the next
    // RunStarts.
    EndBuild();
    Debug::LogNotice("[scene] loaded '" + name + "'");
    SceneManager::sceneLoaded.Raise(Scene(scene.handle), mode);
    if (mode == LoadSceneMode::Single)
        SceneManager::activeSceneChanged.Raise(Scene(old ? old->handle : 0), Scene(scene.handle));
}

// Takes a scene down in stages: OnDisable for every tree, then OnDestroy for every tree, then the
// objects are freed. No script gets OnDestroy from here before the other trees are disabled.
void Engine::UnloadNow(SceneData& scene) {
    // Kept apart because the scene itself is freed before the event is raised.
    const int handle = scene.handle;
    std::vector<GameObject*> roots;
    for (auto& go : scene.objects)
        if (go && !go->transform().parent()) roots.push_back(go.get());
    for (GameObject* root : roots) DisableTree(*root);
    for (GameObject* root : roots) DestroyTree(*root);
    // Unlink the hierarchy first so no object outlives a parent it points to.
    for (auto& go : scene.objects)
        if (go) {
            go->transform().parent_ = nullptr;
            go->transform().children_.clear();
        }
    for (auto& go : scene.objects)
        if (go)
            for (auto* mb : go->GetComponents<MonoBehaviour>()) RemoveBehaviour(*mb);
    while (!scene.objects.empty()) scene.objects.pop_back();
    scene.loaded = false;
    if (active_ == &scene) active_ = nullptr;
    if (&scene != persistent_) {
        // From here `scene` may refer to freed memory and must not be read again.
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
        if (it != scenes_.end()) scenes_.erase(it);
    }
    if (!active_) {
        // The loop does not stop at a match, so the last loaded scene in the list becomes active.
        for (auto& s : scenes_)
            if (s && s->loaded && s.get() != persistent_) active_ = s.get();
        // Outside shutdown there has to be an active scene for new objects, so an empty one is
        // made.
        if (!active_ && s_current == this && !quit_) {
            active_ = &NewScene(kStartSceneName, -1);
            active_->loaded = true;
        }
    }
    SceneManager::sceneUnloaded.Raise(Scene(handle));
}

void Engine::ProcessSceneLoads() {
    // Unloads come before loads. A request made by a callback in here goes to the emptied queue
    // and waits for a later frame.
    for (int handle : std::exchange(pendingUnloads_, {}))
        if (SceneData* s = SceneByHandle(handle); s && s != persistent_ && s->loaded) UnloadNow(*s);

    auto loads = std::exchange(pendingLoads_, {});
    // Of several single loads asked for in one frame, the last one wins.
    int lastSingle = -1;
    for (int i = 0; i < static_cast<int>(loads.size()); ++i)
        if (loads[i].mode == LoadSceneMode::Single) lastSingle = i;
    // With single A, additive B, single C, A is skipped, B is loaded, and C then unloads B again.
    for (int i = 0; i < static_cast<int>(loads.size()); ++i)
        if (loads[i].mode == LoadSceneMode::Additive || i == lastSingle) LoadNow(loads[i].name, loads[i].mode);

    // Background loads activate one at a time, in the order they were asked for.
    if (!asyncLoads_.empty()) {
        // The copied shared pointer keeps the operation alive after it leaves the queue. One held
        // back by allowSceneActivation stays in front and holds up those behind it.
        auto op = asyncLoads_.front();
        if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + kAsyncProgressPerFrame);
        if (op->progress_ >= 0.9f && op->allowSceneActivation) {
            asyncLoads_.erase(asyncLoads_.begin());
            LoadNow(op->sceneName_, op->mode_);
            op->progress_ = 1.0f;
            op->done_ = true;
            // Progress and the done flag are set first, so listeners see a finished operation.
            op->completed.Invoke(*op);
        }
    }
}

// --- lifecycle ----------------------------------------------------------------------------------------

void Engine::OnComponentAttached(GameObject& go, Component& component) {
    if (auto* mb = ComponentCast<MonoBehaviour>(&component)) {
        // The script remembers its place in behaviours_, so RemoveBehaviour needs no search.
        mb->engineIndex_ = behaviours_.size();
        behaviours_.push_back(mb);
    }
    Reconcile(go);
}

// Brings an object and its children in line with their active and enabled flags. Calling it again
// without a change sends nothing, because awoken_, enableNotified_ and startQueued_ record what
// has been done.
void Engine::Reconcile(GameObject& go) {
    const Transform* parent = go.transform().parent();
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    const bool wasActive = go.activeInHierarchy_;
    go.activeInHierarchy_ = go.activeSelf_ && parentActive && !go.destroyRequested_;
    if (buildDepth_ > 0) {
        // Inside a build only the active flag is worked out; EndBuild calls again to send the
        // callbacks.
        NoteBuilt(go);
    } else {
        // Coroutines stop when the object turns inactive, but not when a script is merely
        // disabled.
        if (wasActive && !go.activeInHierarchy_)
            for (auto* mb : go.GetComponents<MonoBehaviour>()) coroutines_.StopAll(mb);
        // A callback may destroy this or another script, so weak Refs are kept and asked again
        // before use.
        std::vector<Ref<MonoBehaviour>> scripts;
        for (auto* mb : go.GetComponents<MonoBehaviour>()) scripts.emplace_back(mb);
        for (auto& ref : scripts) {
            MonoBehaviour* mb = ref.get();
            if (!mb || mb->destroyed_) continue;
            // Awake does not depend on `enabled`: a disabled script on an active object gets it
            // too.
            if (go.activeInHierarchy_ && !mb->awoken_) {
                mb->MarkAwoken();
                Guard(*mb, "Awake", [mb] { mb->Awake(); });
                if (!(mb = ref.get())) continue;
            }
            // Worked out after Awake, which may have disabled the script or asked for its
            // destruction.
            const bool should = go.activeInHierarchy_ && mb->enabled() && !mb->destroyed_;
            if (should && !mb->enableNotified_) {
                // Set before the callback, so a Reconcile started from inside OnEnable does not
                // send it again.
                mb->enableNotified_ = true;
                ListForFrames(*mb, true);
                if (!mb->started_ && !mb->startQueued_) {
                    mb->startQueued_ = true;
                    pendingStart_.emplace_back(mb);
                }
                Guard(*mb, "OnEnable", [mb] { mb->OnEnable(); });
            } else if (!should && mb->enableNotified_) {
                mb->enableNotified_ = false;
                ListForFrames(*mb, false);
                Guard(*mb, "OnDisable", [mb] { mb->OnDisable(); });
            }
        }
        NoteActiveAndEnabled(go);
    }
    // A copy, since callbacks further down may add, remove or reparent children.
    const auto children = go.transform().children();
    for (Transform* child : children) Reconcile(child->gameObject());
}

void Engine::RunStarts() {
    // A Start may enable more scripts, which then start in the next round of the same frame. After
    // eight rounds the rest waits for the next frame, so scripts that keep creating scripts cannot
    // hang it.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        auto pending = std::exchange(pendingStart_, {});
        for (auto& ref : pending) {
            MonoBehaviour* mb = ref.get();
            if (!mb) continue;
            // Cleared before the tests below, so a script disabled ahead of its Start is queued
            // again when it is next enabled.
            mb->startQueued_ = false;
            if (mb->started_ || !mb->enableNotified_ || mb->destroyed_) continue;
            mb->started_ = true;
            Guard(*mb, "Start", [mb] { mb->Start(); });
        }
    }
}

void Engine::ListForFrames(MonoBehaviour& mb, bool listed) {
    const std::uint64_t key = mb.GetInstanceID();
    if (listed) {
        // A script enters only the lists whose callbacks its frameCallbacks_ bits name, so frames
        // do not visit it for the others.
        if (mb.frameCallbacks_ & kFixedUpdate) fixedUpdates_.Add(mb, key);
        if (mb.frameCallbacks_ & kUpdate) updates_.Add(mb, key);
        if (mb.frameCallbacks_ & kLateUpdate) lateUpdates_.Add(mb, key);
    } else {
        fixedUpdates_.Remove(key);
        updates_.Remove(key);
        lateUpdates_.Remove(key);
    }
}

void Engine::NoteActiveAndEnabled(Behaviour& b, bool now) {
    // Keeps the calls alternating: a module that puts b in a list on `true` is not told `true`
    // twice.
    if (b.listed_ == now) return;
    b.listed_ = now;
    Guard(b, "OnActiveAndEnabledChanged", [&b, now] { b.OnActiveAndEnabledChanged(now); });
}

void Engine::NoteActiveAndEnabled(GameObject& go) {
    const bool active = go.activeInHierarchy_;
    // Index loop: a module reacting to the change must not add components, but stay safe if one does.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        auto* b = ComponentCast<Behaviour>(c);
        if (!b || ComponentCast<MonoBehaviour>(c)) continue;
        NoteActiveAndEnabled(*b, active && b->enabled());
    }
}

void Engine::RemoveBehaviour(MonoBehaviour& mb) {
    ListForFrames(mb, false);
    if (mb.engineIndex_ < behaviours_.size() && behaviours_[mb.engineIndex_] == &mb) {
        // Cleared rather than erased, which would shift the scripts behind it and make their
        // engineIndex_ wrong.
        behaviours_[mb.engineIndex_] = nullptr;
        behavioursDirty_ = true;
    }
    // The largest size_t value fails the range test above, so a second call leaves the list alone.
    mb.engineIndex_ = static_cast<std::size_t>(-1);
    coroutines_.StopAll(&mb);
    CancelInvokes(&mb, nullptr);
}

// Slides the remaining scripts down in their old order: of [A, null, C], C moves to index 1 and
// its engineIndex_ follows.
void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    std::size_t out = 0;
    for (MonoBehaviour* mb : behaviours_)
        if (mb) {
            mb->engineIndex_ = out;
            behaviours_[out++] = mb;
        }
    behaviours_.resize(out);
    behavioursDirty_ = false;
}

void Engine::ForEachBehaviour(const std::function<void(MonoBehaviour&)>& fn) {
    // Scripts destroyed by an earlier call are skipped, and ones added during the walk are not
    // visited.
    std::vector<Ref<MonoBehaviour>> all;
    all.reserve(behaviours_.size());
    for (MonoBehaviour* mb : behaviours_)
        if (mb) all.emplace_back(mb);
    for (auto& ref : all)
        if (MonoBehaviour* mb = ref.get()) fn(*mb);
}

// --- destruction --------------------------------------------------------------------------------------

void Engine::RequestDestroy(Object& object, float delay) {
    if (delay > 0.0f) {
        // The delay runs on scaled game time, so it stands still at time scale 0.
        timedDestroys_.push_back({Ref<Object>(&object), Time::timeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyRequested_) return;
        // Makes a repeated request harmless, and Reconcile treats the object as inactive from now
        // on.
        go->destroyRequested_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

// Turns a whole tree inactive. OnDisable goes only to scripts that were told OnEnable, and the
// parent's scripts hear it before the children's.
void Engine::DisableTree(GameObject& go) {
    const bool wasActive = go.activeInHierarchy_;
    go.activeInHierarchy_ = false;
    for (auto* mb : go.GetComponents<MonoBehaviour>()) {
        if (wasActive) coroutines_.StopAll(mb);
        if (mb->enableNotified_) {
            mb->enableNotified_ = false;
            ListForFrames(*mb, false);
            Guard(*mb, "OnDisable", [mb] { mb->OnDisable(); });
        }
    }
    NoteActiveAndEnabled(go);
    const auto children = go.transform().children();
    for (Transform* child : children) DisableTree(child->gameObject());
}

void Engine::DestroyTree(GameObject& go) {
    for (auto* mb : go.GetComponents<MonoBehaviour>()) {
        // destroyed_ makes sure OnDestroy comes once, and below a script that never had Awake gets
        // none. The memory stays until FreeObject.
        if (mb->destroyed_) continue;
        mb->destroyed_ = true;
        coroutines_.StopAll(mb);
        CancelInvokes(mb, nullptr);
        if (mb->awoken_) Guard(*mb, "OnDestroy", [mb] { mb->OnDestroy(); });
    }
    const auto children = go.transform().children();
    for (Transform* child : children) DestroyTree(child->gameObject());
}

void Engine::FreeObject(GameObject& go) {
    // Needs a copy: each child freed below erases itself from this object's own child list.
    const auto children = go.transform().children();
    for (Transform* child : children) FreeObject(child->gameObject());
    if (Transform* parent = go.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &go.transform()), siblings.end());
        go.transform().parent_ = nullptr;
    }
    for (auto* mb : go.GetComponents<MonoBehaviour>()) RemoveBehaviour(*mb);
    SceneData* scene = go.scene_;
    // The slot in the scene is already null while the object's destructor runs; ProcessDestroys
    // closes the gap.
    auto owned = std::move(scene->objects[go.sceneIndex_]);
    sceneHoles_ = true;
    owned.reset();
}

// Destroys at once, without the queue. For a game object the tree is disabled, then told
// OnDestroy, then freed, so no script hears OnDestroy while a part of its tree has yet to be
// disabled.
void Engine::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        go->destroyRequested_ = true;
        DisableTree(*go);
        DestroyTree(*go);
        FreeObject(*go);
        return;
    }
    auto* component = dynamic_cast<Component*>(&object);
    if (!component) return;
    if (ComponentCast<Transform>(component)) {
        Debug::LogError("[engine] Destroying the transform component is not permitted; destroy the game object instead");
        return;
    }
    GameObject& go = component->gameObject();
    if (auto* mb = ComponentCast<MonoBehaviour>(component)) {
        if (mb->enableNotified_) {
            mb->enableNotified_ = false;
            ListForFrames(*mb, false);
            Guard(*mb, "OnDisable", [mb] { mb->OnDisable(); });
        }
        mb->destroyed_ = true;
        coroutines_.StopAll(mb);
        CancelInvokes(mb, nullptr);
        if (mb->awoken_) Guard(*mb, "OnDestroy", [mb] { mb->OnDestroy(); });
        RemoveBehaviour(*mb);
    } else if (auto* b = ComponentCast<Behaviour>(component)) {
        NoteActiveAndEnabled(*b, false);
    }
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed at the end of this block, so its destructor
        // does not find itself among the object's components.
        auto owned = std::move(*it);
        list.erase(it);
    }
}

void Engine::ProcessDestroys() {
    const double now = Time::timeAsDouble();
    for (auto& t : timedDestroys_)
        if (t.due <= now && t.target) {
            RequestDestroy(*t.target, 0.0f);
            // The emptied target marks the entry for removal below, which also drops entries whose
            // target died some other way.
            t.target.Reset();
        }
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [](const TimedDestroy& t) { return !t.target; }),
                         timedDestroys_.end());
    // Destroy callbacks may destroy more; those go in the same flush.
    while (!destroyQueue_.empty()) {
        auto queue = std::exchange(destroyQueue_, {});
        for (auto& ref : queue)
            if (Object* o = ref.get()) DestroyNow(*o);
    }
    // Close the gaps freed objects left, only when there are some: most frames destroy nothing.
    for (auto& scene : scenes_) {
        if (!sceneHoles_) break;
        if (!scene) continue;
        auto& objs = scene->objects;
        // Moves live objects down over the gaps: in [A, null, C], C gets sceneIndex_ 1 and the
        // list shrinks to two.
        std::size_t out = 0;
        for (std::size_t i = 0; i < objs.size(); ++i)
            if (objs[i]) {
                objs[i]->sceneIndex_ = out;
                if (out != i) objs[out] = std::move(objs[i]);
                ++out;
            }
        objs.resize(out);
    }
    sceneHoles_ = false;
    CompactBehaviours();
}

// --- delayed calls ------------------------------------------------------------------------------------

void Engine::AddInvoke(MonoBehaviour& owner, std::string name, double due, double period, std::function<void()> fn) {
    // A positive period repeats the call, 0 runs it once a frame, and a negative one runs it a
    // single time. Slot and generation show later whether the owner still lives.
    invokes_.push_back({&owner, owner.slot(), owner.generation(), std::move(name), due, period, std::move(fn)});
}

void Engine::CancelInvokes(MonoBehaviour* owner, const std::string* name) {
    // Only marks the entries, because a delayed call may cancel others while RunInvokes walks the
    // list. A null name matches each call of the owner.
    for (auto& e : invokes_)
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Engine::HasInvoke(const MonoBehaviour* owner, const std::string* name) const {
    for (const auto& e : invokes_)
        if (!e.cancelled && e.owner == owner && (!name || e.name == *name)) return true;
    return false;
}

void Engine::RunInvokes() {
    const double now = Time::timeAsDouble();
    // Calls added by a callback lie behind this count and wait for the next frame.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled) continue;
        if (!ObjectRegistry::IsAlive(invokes_[i].slot, invokes_[i].generation)) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (invokes_[i].due > now) continue;
        // Copied out because a callback may add calls, and a growing vector would move the running
        // function away.
        auto fn = invokes_[i].fn;
        MonoBehaviour* owner = invokes_[i].owner;
        const std::string name = invokes_[i].name;
        if (invokes_[i].period > 0.0)
            invokes_[i].due += invokes_[i].period;
        else if (invokes_[i].period == 0.0)
            invokes_[i].due = now;  // once a frame
        else
            invokes_[i].cancelled = true;
        // Runs after the entry is rescheduled, so a callback that cancels itself is not overruled.
        Guard(*owner, name.c_str(), fn);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

// --- frame --------------------------------------------------------------------------------------------

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHookId_, phase, std::move(fn)});
    return nextHookId_++;
}

void Engine::RemoveHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
    // A copy lets a hook add or remove hooks. One removed during the pass may still run in it.
    const auto hooks = hooks_;
    for (const auto& h : hooks)
        if (h.phase == phase) {
            try {
                h.fn();
            } catch (const std::exception& e) {
                Debug::LogError(std::string("[engine] Engine hook failed: ") + e.what());
            }
        }
}

// Turns the uneven frame time into whole fixed steps and carries the rest over: with a step of
// 0.02 and a delta of 0.05, two steps run and 0.01 is left.
void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::s_deltaTime;
    const double step = Time::s_fixedDeltaTime;
    // The small margin lets a step run when rounding leaves the sum a hair short of it.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        Time::s_fixedTime += step;
        Time::s_inFixedStep = true;
        fixedUpdates_.ForEach([this](MonoBehaviour& mb) {
            // A script is listed from OnEnable on but may not have had its Start yet, so started_
            // is tested too.
            if (mb.started_ && mb.enableNotified_) Guard(mb, "FixedUpdate", [&mb] { mb.FixedUpdate(); });
        });
        RunHooks(FramePhase::FixedStep);
        coroutines_.Resume(CoroutineScheduler::Pass::FixedUpdate);
        Time::s_inFixedStep = false;
    }
}

void Engine::Step(float unscaledDelta) {
    if (quit_) return;
    // A negative delta asks for the frame time set in the options.
    const float dt = unscaledDelta < 0.0f ? options_.fixedFrameTime : unscaledDelta;
    ++Time::s_frameCount;
    Time::s_unscaledDeltaTime = dt;
    Time::s_unscaledTime += dt;
    Time::s_realtime += dt;
    // The cap bounds game time per frame, so it applies after scaling: at time scale 2 a long hitch still runs
    // at most maximumDeltaTime of fixed steps.
    Time::s_deltaTime = std::min(dt * Time::s_timeScale, Time::s_maximumDeltaTime);
    Time::s_time += Time::s_deltaTime;
    // Moves a fifth of the way towards the new delta: from 0.016 with a delta of 0.036 it becomes
    // 0.020.
    Time::s_smoothDeltaTime = Time::s_smoothDeltaTime == 0.0f
                                  ? Time::s_deltaTime
                                  : Time::s_smoothDeltaTime + 0.2f * (Time::s_deltaTime - Time::s_smoothDeltaTime);

    engine::Device::PollLowMemoryWarnings(Time::s_realtime);
    // Comes before the fixed steps and updates, so a script enabled in the last frame has had its
    // Start when they first reach it.
    RunStarts();
    DeliverFocus();
    RunFixedSteps();
    RunHooks(FramePhase::Input);

    updates_.ForEach([this](MonoBehaviour& mb) {
        if (mb.started_ && mb.enableNotified_) Guard(mb, "Update", [&mb] { mb.Update(); });
    });
    coroutines_.Resume(CoroutineScheduler::Pass::Update);
    RunInvokes();

    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Timeline);
    RunHooks(FramePhase::Tween);

    lateUpdates_.ForEach([this](MonoBehaviour& mb) {
        if (mb.started_ && mb.enableNotified_) Guard(mb, "LateUpdate", [&mb] { mb.LateUpdate(); });
    });
    RunHooks(FramePhase::Draw);

    coroutines_.Resume(CoroutineScheduler::Pass::EndOfFrame);
    // Destruction precedes the scene changes, so objects queued this frame are gone before a scene
    // is unloaded or built.
    ProcessDestroys();
    if (!pendingLoads_.empty() || !asyncLoads_.empty() || !pendingUnloads_.empty()) {
        RunHooks(FramePhase::SceneUnloading);
        ProcessSceneLoads();
    }
    if (Application::quitRequested()) Quit();
}

// Compares with the focus last delivered, so scripts hear only changes. OnApplicationPause gets
// the opposite value.
void Engine::DeliverFocus() {
    const bool focused = Application::isFocused();
    if (focused == deliveredFocus_) return;
    deliveredFocus_ = focused;
    ForEachBehaviour([this, focused](MonoBehaviour& mb) {
        if (!mb.started_ || !mb.enableNotified_) return;
        Guard(mb, "OnApplicationFocus", [&mb, focused] { mb.OnApplicationFocus(focused); });
        Guard(mb, "OnApplicationPause", [&mb, focused] { mb.OnApplicationPause(!focused); });
    });
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Step();
}

void Engine::StepSeconds(float seconds) {
    // Measured in unscaled time, so the time scale has no effect. The margin keeps a rounding
    // error from costing one more frame.
    const double end = Time::s_unscaledTime + seconds - 1e-6;
    while (Time::s_unscaledTime < end && !quit_) Step();
}

void Engine::Quit() {
    if (quit_) return;
    Application::SetQuitting(true);
    ForEachBehaviour([this](MonoBehaviour& mb) {
        // Disabled scripts are told as well, as long as they had their Awake.
        if (mb.awoken_) Guard(mb, "OnApplicationQuit", [&mb] { mb.OnApplicationQuit(); });
    });
    // Set before the unloading, or UnloadNow would make a fresh start scene once the last one is
    // gone.
    quit_ = true;
    for (SceneData* s : LoadedScenes()) UnloadNow(*s);
    // Saved last, so values written by OnDisable or OnDestroy during the unloading are kept.
    PlayerPrefs::Save();
}

// --- object operations --------------------------------------------------------------------------------

void Destroy(Object* object, float delay) {
    if (!object) return;
    Engine::Current().RequestDestroy(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    Engine::Current().DestroyNow(*object);
}

// Accepts a game object or a component and moves the whole tree from its root, since a tree has to
// stay within one scene. Null or another kind of object is ignored.
void DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = &c->gameObject();
    if (!go) return;
    GameObject& root = go->transform().root().gameObject();
    Engine::Current().MoveToScene(root, Engine::Current().PersistentScene());
}

std::vector<SceneData*> LoadedScenes() { return Engine::Current().LoadedScenes(); }

}  // namespace engine
