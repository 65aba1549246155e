#pragma once
// Script component. The engine calls the hooks below; a handler a subclass does not override does nothing.
//
// Lifecycle: Awake once when its object first becomes active (even while the component is disabled), OnEnable
// and OnDisable as "active and enabled" changes, Start once before its first Update or FixedUpdate, OnDestroy
// when destroyed after it woke. Deactivating the object stops its coroutines; disabling only the component does
// not. Delayed calls (Invoke) run on scaled time whatever the state and die with the component.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

class Collider;
class Collision;
class Engine;
class GameObject;

// The per-frame hooks a script class overrides; the engine only visits a script in the passes it takes part in.
// Physics gathers contacts and trigger overlaps only where a script listens to them.
enum FrameCallback : std::uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kCollisionCallbacks = 8,
    kTriggerCallbacks = 16,
    kAllFrameCallbacks = 31
};

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

    // Coroutines. Starting one on an inactive object is refused with an error, as the engine does.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    CoroutineHandle StartCoroutine(std::string name, Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Delayed calls by name; see ENGINE_INVOKE below to keep name and method together.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // By-name message handlers reached by GameObject::SendMessage.
    using MessageHandler = std::function<void(const std::any&)>;
    void RegisterMessage(std::string name, std::function<void()> handler);
    template <class Arg>
    void RegisterMessage(std::string name, std::function<void(Arg)> handler);
    bool HandleMessage(const std::string& name, const std::any& arg);

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }
    // Whether the class overrides any OnCollision* (OnTrigger*) hook.
    bool listensToCollisions() const { return (frameCallbacks_ & kCollisionCallbacks) != 0; }
    bool listensToTriggers() const { return (frameCallbacks_ & kTriggerCallbacks) != 0; }
    // Awoken scripts alive that override a collision (trigger) hook: while there are none the physics world
    // neither gathers contacts nor probes triggers.
    static int awokenCollisionListeners() { return s_collisionListeners; }
    static int awokenTriggerListeners() { return s_triggerListeners; }

private:
    friend class Engine;
    friend class GameObject;
    void RegisterMessageRaw(std::string name, MessageHandler handler);
    void MarkAwoken();
    static inline int s_collisionListeners = 0;
    static inline int s_triggerListeners = 0;

    std::unique_ptr<std::unordered_map<std::string, MessageHandler>> messages_;
    std::size_t engineIndex_ = static_cast<std::size_t>(-1);
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    std::uint8_t frameCallbacks_ = kAllFrameCallbacks;  // narrowed by AddComponent from the class
};

namespace detail {
// Whether T (or a class between it and MonoBehaviour) overrides the hook; a name that cannot be taken
// (overloaded, hidden) counts as overridden.
#define ENGINE_OVERRIDES_HOOK(Hook)                                                                   \
    template <class T>                                                                                \
    constexpr bool Overrides##Hook() {                                                                \
        if constexpr (requires { &T::Hook; })                                                         \
            return !std::is_same_v<decltype(&T::Hook), void (MonoBehaviour::*)()>;                     \
        else                                                                                          \
            return true;                                                                              \
    }
ENGINE_OVERRIDES_HOOK(FixedUpdate)
ENGINE_OVERRIDES_HOOK(Update)
ENGINE_OVERRIDES_HOOK(LateUpdate)
#undef ENGINE_OVERRIDES_HOOK

#define ENGINE_OVERRIDES_CONTACT_HOOK(Hook, Arg)                                                      \
    template <class T>                                                                                \
    constexpr bool Overrides##Hook() {                                                                \
        if constexpr (requires { &T::Hook; })                                                         \
            return !std::is_same_v<decltype(&T::Hook), void (MonoBehaviour::*)(Arg&)>;                \
        else                                                                                          \
            return true;                                                                              \
    }
ENGINE_OVERRIDES_CONTACT_HOOK(OnCollisionEnter, Collision)
ENGINE_OVERRIDES_CONTACT_HOOK(OnCollisionStay, Collision)
ENGINE_OVERRIDES_CONTACT_HOOK(OnCollisionExit, Collision)
ENGINE_OVERRIDES_CONTACT_HOOK(OnTriggerEnter, Collider)
ENGINE_OVERRIDES_CONTACT_HOOK(OnTriggerStay, Collider)
ENGINE_OVERRIDES_CONTACT_HOOK(OnTriggerExit, Collider)
#undef ENGINE_OVERRIDES_CONTACT_HOOK

template <class T>
constexpr std::uint8_t FrameCallbacksOf() {
    return static_cast<std::uint8_t>((OverridesFixedUpdate<T>() ? kFixedUpdate : 0) |
                                     (OverridesUpdate<T>() ? kUpdate : 0) | (OverridesLateUpdate<T>() ? kLateUpdate : 0) |
                                     (OverridesOnCollisionEnter<T>() || OverridesOnCollisionStay<T>() ||
                                              OverridesOnCollisionExit<T>()
                                          ? kCollisionCallbacks
                                          : 0) |
                                     (OverridesOnTriggerEnter<T>() || OverridesOnTriggerStay<T>() || OverridesOnTriggerExit<T>()
                                          ? kTriggerCallbacks
                                          : 0));
}
}  // namespace detail

// Reads a message argument as Arg; numbers convert between int, float and double.
bool MessageArgAs(const std::any& arg, std::any& out, const std::type_info& wanted);

template <class Arg>
void MonoBehaviour::RegisterMessage(std::string name, std::function<void(Arg)> handler) {
    using Plain = std::decay_t<Arg>;
    RegisterMessageRaw(std::move(name), [h = std::move(handler)](const std::any& arg) {
        if (const Plain* direct = std::any_cast<Plain>(&arg)) {
            h(*direct);
            return;
        }
        std::any converted;
        if (MessageArgAs(arg, converted, typeid(Plain))) h(std::any_cast<Plain>(converted));
    });
}

}  // namespace engine

#define ENGINE_INVOKE(method, delay) Invoke(#method, (delay), [this] { method(); })
#define ENGINE_INVOKE_REPEATING(method, first, period) InvokeRepeating(#method, (first), (period), [this] { method(); })
#define ENGINE_CANCEL_INVOKE(method) CancelInvoke(#method)
#define ENGINE_IS_INVOKING(method) IsInvoking(#method)
