#pragma once
// Runs an AnimatorController on one object: parameters, one state machine per layer, transitions, animation
// events, state-machine behaviours, root motion and stored IK goals. There is no skeleton: a state is its clip
// name, length and root motion, which is what game code and the window read.
//
// Choices worth knowing:
// - Advances in the engine's Animation phase on Time::deltaTime (UnscaledTime mode: unscaledDeltaTime), times
//   `speed`. `Update(dt)` steps it by hand, as a paused menu might.
// - Play and CrossFade switch at once (GetCurrentAnimatorStateInfo answers the new state straight away); the
//   behaviours' exit and enter calls for that switch run on the next animator update.
// - A running transition is not interrupted; transitions are checked after time advances, any-state ones
//   first, then the current state's in file order; at most one starts per layer per update. A trigger is
//   reset when a transition that tests it fires and stays set otherwise.
// - Exit time below 1 on a looping state is reached once per loop (at that fraction); otherwise once the
//   normalized time passes it. A relative duration is a fraction of the source state's length.
// - Events fire once each time the state's normalized time passes theirs (every loop), for the current and,
//   during a transition, the next state, through GameObject::SendMessage with the event's argument.
// - Root motion comes from layer 0: the state's velocity (local, m/s) and turn rate (degrees/s about +Y),
//   scaled by the state's effective speed (and per axis by its axisParameters), blended across a transition. After the update the engine calls
//   OnAnimatorMove on the object's scripts. A script takes root motion over when, inside that call, it reads
//   deltaPosition/deltaRotation/velocity, moves the transform or calls ApplyBuiltinRootMotion; otherwise, with
//   applyRootMotion on, the animator moves the transform itself.
// - OnAnimatorIK(layer) is called for layers whose controller sets "ikPass". IK goals are only stored.
// - GetBoneTransform answers the descendant (inactive ones too) named exactly like the bone: "Head",
//   "LeftHand", "RightFoot", ... (see HumanBodyBoneName).
// - State-machine behaviours attach by state name once the controller is set (a new controller drops them).
// - Disabling or deactivating keeps the state where it was.
// - Asking for a parameter the controller lacks logs a warning once per name and answers 0/false.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorTypes.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Transform;

class Animator : public Behaviour {
public:
    Animator();
    // Loads the controller asset by name (e.g. "animators/hero").
    explicit Animator(std::string_view controllerAsset);
    ~Animator() override;

    // FNV-1a, 32 bits, as a signed int: stable across runs and platforms.
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool LoadController(std::string_view asset);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }

    // --- parameters ---
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // Moves towards value with a critically damped spring taking about dampTime seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    // A trigger reads as a bool: set and not yet consumed.
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;
    int parameterCount() const { return static_cast<int>(params_.size()); }

    // --- states; layer -1 means the first layer that has the state ---
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = kKeepTime) {
        CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedOffset);
    }
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedOffset = 0.0f) {
        CrossFadeInFixedTime(StringToHash(stateName), fixedDuration, layer, fixedOffset);
    }
    void CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer = -1, float fixedOffset = 0.0f);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; an empty info (hashes 0) when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // --- settings ---
    float speed = 1.0f;
    bool applyRootMotion = true;
    // Recorded for the scenes that ask for it: this animator keeps its state when disabled whatever the flag.
    bool keepAnimatorStateOnDisable = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    // --- root motion of the last update, in world space ---
    Vector3 deltaPosition() const;
    Quaternion deltaRotation() const;
    Vector3 velocity() const;
    Vector3 angularVelocity() const;  // degrees per second
    void ApplyBuiltinRootMotion();

    // --- IK goals and look-at, stored for scripts and tests ---
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { Goal(goal).position = position; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { Goal(goal).rotation = rotation; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Mathf::Clamp01(weight); }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Mathf::Clamp01(weight); }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    float lookAtWeight() const { return lookAt_.weight; }
    float lookAtBodyWeight() const { return lookAt_.body; }
    float lookAtHeadWeight() const { return lookAt_.head; }
    float lookAtEyesWeight() const { return lookAt_.eyes; }
    float lookAtClampWeight() const { return lookAt_.clamp; }

    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // --- state-machine behaviours ---
    template <class T, class... Args>
    T* AddStateBehaviour(std::string_view stateName, Args&&... args);
    template <class T>
    T* GetBehaviour() const;
    template <class T>
    std::vector<T*> GetBehaviours() const;

    // Steps the state machines by deltaTime seconds (before `speed`): transitions, events, behaviours and the
    // root-motion delta. The engine calls it, then DispatchAnimatorMove and DispatchAnimatorIK.
    void Update(float deltaTime);
    void DispatchAnimatorMove();
    void DispatchAnimatorIK();

protected:
    // The world advances only animators enabled on active objects.
    void OnActiveAndEnabledChanged(bool now) override;

private:
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float dampVelocity = 0.0f;
    };
    struct Playback {
        int state = -1;
        float normalizedTime = 0.0f;
        bool fresh = true;  // the next advance includes its start time for events
    };
    struct LayerRun {
        Playback current;
        Playback next;
        bool inTransition = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
    };
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        float weight = 0.0f;
        float body = 0.0f;
        float head = 1.0f;
        float eyes = 0.0f;
        float clamp = 0.5f;
    };
    struct AttachedBehaviour {
        int layer;
        int state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    enum class CallbackKind { Enter, Exit };
    struct PendingCallback {
        CallbackKind kind;
        int layer;
        int state;
        AnimatorStateInfo info;
    };

    Param* FindParam(int id, AnimatorControllerParameterType type, const char* what);
    const Param* FindParam(int id, AnimatorControllerParameterType type, const char* what) const;
    void WarnMissing(int id, const char* what) const;
    IKGoal& Goal(AvatarIKGoal goal) { return ik_[static_cast<int>(goal) & 3]; }
    const IKGoal& Goal(AvatarIKGoal goal) const { return ik_[static_cast<int>(goal) & 3]; }

    const AnimatorStateDef* StateDef(int layer, int state) const;
    float EffectiveSpeed(const AnimatorStateDef& state) const;
    // The state's root velocity with each axis scaled by its parameter, if any.
    Vector3 AxisScaled(const AnimatorStateDef& state) const;
    AnimatorStateInfo MakeInfo(int layer, const Playback& playback) const;
    int ResolveLayer(int layer, int stateHash, const char* what) const;
    void SwitchTo(int layer, int state, float normalizedTime);
    void BeginTransition(int layer, int state, float durationSeconds, float normalizedOffset);
    void AdvanceLayer(int layer, float dt);
    void Advance(int layer, Playback& playback, float dt);
    bool TryTransitions(int layer, float prevTime);
    bool ConditionsHold(const AnimatorTransitionDef& t) const;
    void ConsumeTriggers(const AnimatorTransitionDef& t);
    void FireEvents(const AnimatorStateDef& state, float from, float to, bool inclusive);
    void FlushCallbacks();
    void RunBehaviours(CallbackKind kind, int layer, int state, const AnimatorStateInfo& info);
    void UpdateBehaviours(int layer, int state, const AnimatorStateInfo& info);
    void ComputeRootMotion(float dt);
    StateMachineBehaviour* Attach(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> b);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<LayerRun> layers_;
    std::vector<AttachedBehaviour> behaviours_;
    std::vector<PendingCallback> pending_;
    mutable std::unordered_set<int> warned_;

    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    mutable bool rootMotionTaken_ = false;
    bool dispatchingMove_ = false;

    IKGoal ik_[4];
    Vector3 lookAtPosition_;
    LookAt lookAt_;
};

template <class T, class... Args>
T* Animator::AddStateBehaviour(std::string_view stateName, Args&&... args) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
    return static_cast<T*>(Attach(stateName, std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Animator::GetBehaviour() const {
    for (const auto& a : behaviours_)
        if (auto* t = dynamic_cast<T*>(a.behaviour.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& a : behaviours_)
        if (auto* t = dynamic_cast<T*>(a.behaviour.get())) out.push_back(t);
    return out;
}

}  // namespace engine
