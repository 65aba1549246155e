#pragma once
// The frame loop and the owner of scenes, scripts, coroutines, delayed calls and engine services.
//
// One frame, in order:
//  1. pending Awake/OnEnable, then Start of scripts that are active and have not started;
//  2. fixed steps (scaled time, at most maximumDeltaTime per frame): FixedUpdate, the FixedStep hooks
//     (physics pushes transforms, steps, writes bodies back, delivers contacts), WaitForFixedUpdate coroutines;
//  3. the Input hooks;
//  4. Update, then coroutines waiting on frames, seconds or conditions, then delayed calls that are due;
//  5. the Animation, Timeline and Tween hooks;
//  6. LateUpdate;
//  7. the Draw hooks (window only);
//  8. WaitForEndOfFrame coroutines, deferred and timed destroys, then a requested scene load.
//
// Exactly one Engine exists at a time (`Engine::Current()`). Engine modules keep their per-run state in a
// service (`Service<T>()`, created on first use, destroyed after the scenes when the engine goes).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

enum class FramePhase { FixedStep, Input, Animation, Timeline, Tween, Draw, SceneUnloading };

namespace service_slot {
// A small number per service type, handed out on first use, so a look-up is an index rather than a hash of
// the type's name (services are looked up from per-object code every step).
std::size_t Next();
template <class T>
std::size_t Of() {
    static const std::size_t slot = Next();
    return slot;
}
}  // namespace service_slot

class EngineService {
public:
    virtual ~EngineService() = default;
};

struct EngineOptions {
    // Fixed frame time of a headless run; 0 means the caller passes real frame times to Step.
    float fixedFrameTime = 1.0f / 60.0f;
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists() { return s_current != nullptr; }

    // Runs one frame of `unscaledDelta` seconds (the fixed frame time when omitted).
    void Step(float unscaledDelta = -1.0f);
    void StepFrames(int frames);
    // Steps fixed frames until at least `seconds` of unscaled time passed.
    void StepSeconds(float seconds);
    // OnApplicationQuit everywhere, then every scene is torn down and preferences are saved.
    void Quit();
    bool hasQuit() const { return quit_; }
    const EngineOptions& options() const { return options_; }

    // Frame hooks for engine modules, run in registration order within a phase.
    using HookId = std::uint64_t;
    HookId AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    template <class T>
    T& Service() {
        const std::size_t slot = service_slot::Of<T>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot]) return static_cast<T&>(*serviceSlots_[slot]);
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        services_.emplace(typeid(T), std::move(owned));
        serviceOrder_.push_back(typeid(T));
        if (serviceSlots_.size() <= slot) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = &ref;
        return ref;
    }
    template <class T>
    T* FindService() {
        const std::size_t slot = service_slot::Of<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    CoroutineScheduler& coroutines() { return coroutines_; }

    // --- used by the core classes ---
    SceneData& ActiveSceneData() { return *active_; }
    SceneData* SceneByHandle(int handle);
    SceneData& PersistentScene() { return *persistent_; }
    std::vector<SceneData*> LoadedScenes();
    bool SetActiveScene(SceneData* scene);
    SceneData& SceneForNewObjects() { return building_.empty() ? *active_ : *building_.back(); }
    bool IsBuilding() const { return buildDepth_ > 0; }
    void BeginBuild(SceneData* scene);
    void EndBuild();
    void OnComponentAttached(GameObject& go, Component& component);
    // Brings scripts on `go` and below in line with their active state: Awake, OnEnable, OnDisable.
    void Reconcile(GameObject& go);
    void RequestDestroy(Object& object, float delay);
    void DestroyNow(Object& object);
    void MoveToScene(GameObject& root, SceneData& scene);
    void RequestSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    void RequestUnload(int handle);
    void AddInvoke(MonoBehaviour& owner, std::string name, double due, double period, std::function<void()> fn);
    void CancelInvokes(MonoBehaviour* owner, const std::string* name);
    bool HasInvoke(const MonoBehaviour* owner, const std::string* name) const;
    void NoteBuilt(GameObject& go);
    // Runs a script callback; an exception is logged with the object's name and play goes on.
    template <class F>
    void Guard(const Object& who, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportCallbackError(who, what, e.what());
        } catch (...) {
            ReportCallbackError(who, what, "unknown exception");
        }
    }
    static void ReportCallbackError(const Object& who, const char* what, const char* error);

private:
    static inline Engine* s_current = nullptr;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct InvokeEntry {
        MonoBehaviour* owner;
        std::uint32_t slot;
        std::uint32_t generation;
        std::string name;
        double due;
        double period;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
    };

    void RunHooks(FramePhase phase);
    void RunStarts();
    // Tells enabled components when the window's focus changed since the last frame.
    void DeliverFocus();
    void RunFixedSteps();
    void RunInvokes();
    void ProcessDestroys();
    void ProcessSceneLoads();
    void LoadNow(const std::string& name, LoadSceneMode mode);
    void UnloadNow(SceneData& scene);
    void DisableTree(GameObject& go);
    void DestroyTree(GameObject& go);
    void FreeObject(GameObject& go);
    void RemoveBehaviour(MonoBehaviour& mb);
    // Puts a script in, or takes it out of, the passes its class takes part in.
    void ListForFrames(MonoBehaviour& mb, bool listed);
    // Tells a non-script behaviour that "enabled on an active object" changed.
    void NoteActiveAndEnabled(Behaviour& b, bool now);
    void NoteActiveAndEnabled(GameObject& go);
    void CompactBehaviours();
    SceneData& NewScene(std::string name, int buildIndex);
    void ForEachBehaviour(const std::function<void(MonoBehaviour&)>& fn);

    EngineOptions options_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* persistent_ = nullptr;
    SceneData* active_ = nullptr;
    std::vector<SceneData*> building_;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> built_;
    int nextSceneHandle_ = 1;

    std::vector<MonoBehaviour*> behaviours_;
    bool behavioursDirty_ = false;
    // Scripts that are enabled on active objects, per pass they override.
    FrameList<MonoBehaviour> fixedUpdates_;
    FrameList<MonoBehaviour> updates_;
    FrameList<MonoBehaviour> lateUpdates_;
    std::vector<Ref<MonoBehaviour>> pendingStart_;
    CoroutineScheduler coroutines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<int> pendingUnloads_;
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    bool sceneHoles_ = false;  // freed or moved objects left null slots in a scene
    double fixedAccumulator_ = 0.0;
    bool quit_ = false;
    bool deliveredFocus_ = true;

    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::type_index> serviceOrder_;
    std::vector<EngineService*> serviceSlots_;  // by service_slot::Of<T>(); null once torn down
};

}  // namespace engine
