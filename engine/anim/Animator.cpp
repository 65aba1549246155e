/*
 * Runs layered state machines over a shared, read-only controller; parameter values, playback
 * positions and queued callbacks are kept per animator, in vectors that share the controller's
 * indices. SetController rebuilds all of that run state. Update delivers queued enter and exit
 * callbacks, advances each layer (which fires events and starts or ends transitions), delivers
 * again, then runs the update callbacks and root motion. Play, the cross-fades and the
 * controller's own transitions meet in SwitchTo and BeginTransition, which only queue callbacks,
 * so behaviours do not run in the middle of a switch.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/anim/AnimationWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Names seen by StringToHash, so a warning about a hash can say which name it was.
std::unordered_map<int, std::string>& HashNames() {
    // Built on first call, so names can be hashed during static initialization too. One map serves
    // all animators.
    static std::unordered_map<int, std::string> names;
    return names;
}

std::string DescribeHash(int id) {
    const auto it = HashNames().find(id);
    // An id that did not come through StringToHash has no name here, so its number is printed.
    return it != HashNames().end() ? "'" + it->second + "'" : "with hash " + std::to_string(id);
}

// One pass over a looping state's event points t + k inside the frame's span. Caps the count so a huge
// frame cannot stall the loop.
constexpr int kMaxEventRepeats = 64;

}  // namespace

// FNV-1a over the bytes: XOR first, then multiply, with unsigned arithmetic that wraps by design.
// The cast to unsigned char keeps bytes above 127 from being sign-extended where char is signed,
// so the ids agree across platforms.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // The upper half of the range turns negative, so a negative id is an ordinary one and not an
    // error mark.
    const int id = static_cast<int>(h);
    auto& names = HashNames();
    // The first name seen keeps the entry. Looking first avoids building a string each time a
    // known name is hashed.
    if (names.find(id) == names.end()) names.emplace(id, std::string(name));
    return id;
}

Animator::Animator() { AnimationWorld::Get(); }

Animator::Animator(std::string_view controllerAsset) : Animator() { LoadController(controllerAsset); }

Animator::~Animator() {
    if (AnimationWorld* world = AnimationWorld::Find()) world->Remove(*this);
}

// Being listed follows the enabled state, which is why TickAnimation steps the animators without
// an activity test of its own.
void Animator::OnActiveAndEnabledChanged(bool now) {
    if (now)
        AnimationWorld::Get().Add(*this);
    else if (AnimationWorld* world = AnimationWorld::Find())
        world->Remove(*this);
}

bool Animator::LoadController(std::string_view asset) {
    auto controller = AnimatorController::Load(asset);
    // Worked out before the move below, which leaves the local pointer null. The result is
    // installed either way, so a failed load also drops the previous controller.
    const bool ok = controller && !controller->layers.empty();
    SetController(std::move(controller));
    return ok;
}

// Resets everything tied to the old controller, attached behaviours included, so behaviours have
// to be attached after this call. Null leaves the animator empty.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    layers_.clear();
    behaviours_.clear();
    pending_.clear();
    warned_.clear();
    if (!controller_) return;
    for (const AnimatorParameterDef& def : controller_->parameters) {
        Param p{def.type};
        p.f = def.defaultFloat;
        p.i = def.defaultInt;
        // A trigger starts unset whatever default its definition carries.
        p.b = def.type == AnimatorControllerParameterType::Trigger ? false : def.defaultBool;
        // Pushed in definition order: FindParam, speed parameters and conditions all use the
        // controller's parameter index directly on this vector.
        params_.push_back(p);
    }
    for (const AnimatorLayerDef& def : controller_->layers) {
        LayerRun run;
        run.weight = def.weight;
        if (!def.states.empty()) run.current.state = def.defaultState;
        layers_.push_back(run);
    }
    // Runs after both vectors are filled because MakeInfo reads them. The entries are queued, not
    // run, so behaviours attached before the next Update still get OnStateEnter for the default
    // state.
    for (int l = 0; l < layerCount(); ++l)
        if (layers_[static_cast<std::size_t>(l)].current.state >= 0)
            pending_.push_back({CallbackKind::Enter, l, layers_[static_cast<std::size_t>(l)].current.state,
                                MakeInfo(l, layers_[static_cast<std::size_t>(l)].current)});
}

// --- parameters -----------------------------------------------------------------------------------------

void Animator::WarnMissing(int id, const char* what) const {
    // The insert fails for an id already in the set, so each one warns once until SetController
    // clears it.
    if (!warned_.insert(id).second) return;
    const std::string owner = controller_ ? controller_->name : std::string("no controller");
    Debug::LogWarning("[anim] " + std::string(what) + ": parameter " + DescribeHash(id) +
                      " does not exist on the animator of '" + name() + "' (" + owner + ")");
}

const Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type, const char* what) const {
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index < 0) {
        WarnMissing(id, what);
        return nullptr;
    }
    const Param& p = params_[static_cast<std::size_t>(index)];
    const auto boolish = [](AnimatorControllerParameterType t) {
        return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
    };
    // Bool and trigger share the field b and stand in for each other, so SetBool works on a
    // trigger. Float and int are not converted: SetFloat on an int parameter gets null and changes
    // nothing.
    if (p.type != type && !(boolish(p.type) && boolish(type))) {
        // The altered id gives the type warning its own slot in the set, apart from the
        // missing-parameter warning for the same id.
        if (warned_.insert(id ^ 0x5a5a5a5a).second)
            Debug::LogWarning("[anim] " + std::string(what) + ": parameter " + DescribeHash(id) +
                              " has another type on the animator of '" + name() + "'");
        return nullptr;
    }
    return &p;
}

Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type, const char* what) {
    // Casting const away is sound because this overload runs on a non-const animator.
    return const_cast<Param*>(std::as_const(*this).FindParam(id, type, what));
}

void Animator::SetFloat(int id, float value) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Param* p = FindParam(id, AnimatorControllerParameterType::Float, "SetFloat");
    if (!p) return;
    // No damping means jump to the value; clearing the velocity lets a later damped call start
    // from rest.
    if (dampTime <= 0.0f) {
        p->f = value;
        p->dampVelocity = 0.0f;
        return;
    }
    // Takes one step towards the value per call, so it has to be called every frame to arrive. The
    // velocity is kept in the parameter between calls.
    p->f = Mathf::SmoothDamp(p->f, value, p->dampVelocity, dampTime, deltaTime);
}

float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}

bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}

void Animator::SetInteger(int id, int value) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}

int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}

void Animator::SetTrigger(int id) {
    // Stays set across frames until a transition that has it as a condition is taken or it is
    // cleared, so a trigger set too early waits for its transition.
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

bool Animator::HasParameter(std::string_view paramName) const {
    // Asks the controller directly rather than through FindParam, so probing for a parameter logs
    // no warning.
    return controller_ && controller_->FindParameter(StringToHash(paramName)) >= 0;
}

// --- states ---------------------------------------------------------------------------------------------

const AnimatorStateDef* Animator::StateDef(int layer, int state) const {
    // Out-of-range layers and states answer null, which callers use as their only check. The
    // pointer leads into the controller and holds only while that controller is set.
    if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return nullptr;
    const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
    return state < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(state)] : nullptr;
}

float Animator::EffectiveSpeed(const AnimatorStateDef& state) const {
    float multiplier = 1.0f;
    if (state.speedParameter >= 0) multiplier = params_[static_cast<std::size_t>(state.speedParameter)].f;
    // The three factors multiply: state speed 2, parameter 0.5 and animator speed 1 give 1. A
    // negative product plays backwards.
    return state.speed * multiplier * speed;
}

AnimatorStateInfo Animator::MakeInfo(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorStateDef* def = StateDef(layer, playback.state);
    if (!def) return info;
    info.fullPathHash = def->fullPathHash;
    info.shortNameHash = def->shortNameHash;
    info.tagHash = def->tagHash;
    info.normalizedTime = playback.normalizedTime;
    info.speed = def->speed;
    info.speedMultiplier =
        def->speedParameter >= 0 ? params_[static_cast<std::size_t>(def->speedParameter)].f : 1.0f;
    // The reported length is in seconds at the state's own rate, without the animator's speed: a 2
    // s state at speed 4 with multiplier 0.5 reports 1 s. A rate near zero reports the plain
    // length instead of dividing by it.
    const float rate = std::fabs(info.speed * info.speedMultiplier);
    info.length = rate > 1e-6f ? def->length / rate : def->length;
    info.loop = def->loop;
    return info;
}

// A negative layer means the first one that has the state; a given layer is never swapped for
// another. A result of 0 or more is known to hold the state, so callers use FindState's index
// unchecked.
int Animator::ResolveLayer(int layer, int stateHash, const char* what) const {
    if (controller_) {
        if (layer >= 0) {
            if (layer < layerCount() &&
                controller_->layers[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0)
                return layer;
        } else {
            for (int l = 0; l < layerCount(); ++l)
                if (controller_->layers[static_cast<std::size_t>(l)].FindState(stateHash) >= 0) return l;
        }
    }
    Debug::LogWarning("[anim] " + std::string(what) + ": state " + DescribeHash(stateHash) +
                      " could not be found on the animator of '" + name() + "'");
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && layer >= 0 && layer < layerCount() &&
           controller_->layers[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0;
}

// Exit infos are taken before the run is overwritten, so they show where each state stood. In a
// transition the destination gets an Exit too, since its Enter was queued when the fade began.
void Animator::SwitchTo(int layer, int state, float normalizedTime) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.current.state >= 0) pending_.push_back({CallbackKind::Exit, layer, run.current.state, MakeInfo(layer, run.current)});
    if (run.inTransition) pending_.push_back({CallbackKind::Exit, layer, run.next.state, MakeInfo(layer, run.next)});
    run.inTransition = false;
    // The fresh flag makes the first advance include an event lying exactly on the start time.
    run.current = Playback{state, normalizedTime, true};
    pending_.push_back({CallbackKind::Enter, layer, state, MakeInfo(layer, run.current)});
}

void Animator::BeginTransition(int layer, int state, float durationSeconds, float normalizedOffset) {
    // An instant change skips the transition, so a run in transition has a duration above zero.
    if (durationSeconds <= 0.0f) {
        SwitchTo(layer, state, normalizedOffset);
        return;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.inTransition) {
        // A new cross-fade during one starts from where the first was heading.
        pending_.push_back({CallbackKind::Exit, layer, run.current.state, MakeInfo(layer, run.current)});
        // With A fading to B when C is asked for, A gets its Exit now and B becomes the source. B
        // gets no second Enter, and its Exit comes when the fade to C ends.
        run.current = run.next;
    }
    run.next = Playback{state, normalizedOffset, true};
    run.inTransition = true;
    run.elapsed = 0.0f;
    run.duration = durationSeconds;
    // Enter is queued as the fade starts, so source and destination are both live until it ends.
    pending_.push_back({CallbackKind::Enter, layer, state, MakeInfo(layer, run.next)});
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int l = ResolveLayer(layer, stateHash, "Play");
    if (l < 0) return;
    const int state = controller_->layers[static_cast<std::size_t>(l)].FindState(stateHash);
    const LayerRun& run = layers_[static_cast<std::size_t>(l)];
    // Negative infinity stands for no time given: a state already playing then carries on, while a
    // finite time, even 0, restarts it.
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    // In a transition this does not return early: SwitchTo cancels the fade even when the state
    // asked for is the current one.
    if (keep && run.current.state == state && !run.inTransition) return;
    SwitchTo(l, state, keep ? 0.0f : normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    const int l = ResolveLayer(layer, stateHash, "CrossFade");
    if (l < 0) return;
    const int state = controller_->layers[static_cast<std::size_t>(l)].FindState(stateHash);
    const LayerRun& run = layers_[static_cast<std::size_t>(l)];
    const bool keep = std::isinf(normalizedOffset) && normalizedOffset < 0.0f;
    // In a transition, a fade to the state already being faded to is ignored whatever the offset.
    // Otherwise the current state is refused only without an explicit offset, so giving one lets a
    // state fade into itself.
    if (run.inTransition ? run.next.state == state : (keep && run.current.state == state)) return;
    // The duration is a share of the source's length: 0.25 of a 2 s state is 0.5 s. In a
    // transition the source is the destination so far, as BeginTransition will promote it.
    const AnimatorStateDef* source = StateDef(l, run.inTransition ? run.next.state : run.current.state);
    const float sourceLength = source ? source->length : 1.0f;
    BeginTransition(l, state, std::max(0.0f, normalizedDuration) * sourceLength, keep ? 0.0f : normalizedOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer, float fixedOffset) {
    const int l = ResolveLayer(layer, stateHash, "CrossFadeInFixedTime");
    if (l < 0) return;
    const int state = controller_->layers[static_cast<std::size_t>(l)].FindState(stateHash);
    const LayerRun& run = layers_[static_cast<std::size_t>(l)];
    // Unlike CrossFade, this refuses the current state even when an offset is given.
    if (run.inTransition ? run.next.state == state : run.current.state == state) return;
    const AnimatorStateDef* dest = StateDef(l, state);
    // The offset arrives in seconds and becomes a share of the destination: 0.5 s into a 2 s state
    // is 0.25.
    BeginTransition(l, state, std::max(0.0f, fixedDuration), dest ? fixedOffset / dest->length : 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return MakeInfo(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return MakeInfo(layer, layers_[static_cast<std::size_t>(layer)].next);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    AnimatorTransitionInfo info;
    const AnimatorStateDef* dest = StateDef(layer, run.next.state);
    info.fullPathHash = dest ? dest->fullPathHash : 0;
    info.normalizedTime = run.duration > 0.0f ? Mathf::Clamp01(run.elapsed / run.duration) : 1.0f;
    info.duration = run.duration;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int l = 0; l < layerCount(); ++l)
        if (controller_->layers[static_cast<std::size_t>(l)].name == layerName) return l;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    // The base layer counts as full weight whatever the controller says, and SetLayerWeight
    // ignores it to match.
    if (layer == 0) return 1.0f;
    return layer > 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < layerCount()) layers_[static_cast<std::size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// --- stepping -------------------------------------------------------------------------------------------

void Animator::Update(float deltaTime) {
    if (!controller_ || layers_.empty()) return;
    // Delivers what SetController, Play or a cross-fade queued since the last step, before any
    // time passes.
    FlushCallbacks();
    for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, deltaTime);
    // Delivers what this step queued, so a state entered now sees its Enter before its first
    // OnStateUpdate.
    FlushCallbacks();
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = layers_[static_cast<std::size_t>(l)];
        // During a transition both states are updated, the source first.
        if (run.current.state >= 0) UpdateBehaviours(l, run.current.state, MakeInfo(l, run.current));
        if (run.inTransition) UpdateBehaviours(l, run.next.state, MakeInfo(l, run.next));
    }
    ComputeRootMotion(deltaTime);
}

void Animator::AdvanceLayer(int layer, float dt) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.current.state < 0) return;
    // Kept because Advance overwrites it, and TryTransitions needs both ends of the step to see an
    // exit time being crossed.
    const float prevTime = run.current.normalizedTime;
    Advance(layer, run.current, dt);
    if (run.inTransition) {
        Advance(layer, run.next, dt);
        // The fade follows the animator's speed but not the states' own: speed 2 halves it and
        // speed 0 freezes it. The absolute value lets it finish in reverse playback too.
        run.elapsed += dt * std::fabs(speed);
        if (run.elapsed >= run.duration) {
            pending_.push_back({CallbackKind::Exit, layer, run.current.state, MakeInfo(layer, run.current)});
            run.current = run.next;
            run.inTransition = false;
        }
        // No transition is looked for while one runs, nor in the step that ends it; triggers set
        // meanwhile stay set for the next step.
        return;
    }
    TryTransitions(layer, prevTime);
}

void Animator::Advance(int layer, Playback& playback, float dt) {
    const AnimatorStateDef* def = StateDef(layer, playback.state);
    if (!def) return;
    const float from = playback.normalizedTime;
    // Time counts in state lengths: 0.1 s at speed 2 in a 0.5 s state adds 0.4. It is not wrapped,
    // so 2.3 in a looping state is 30% into the third pass.
    const float to = from + dt * EffectiveSpeed(*def) / def->length;
    playback.normalizedTime = to;
    const bool inclusive = playback.fresh;
    // Time and flag are stored before events go out, because a receiver may call Play and replace
    // this playback; writing afterwards would spoil the new one.
    playback.fresh = false;
    FireEvents(*def, from, to, inclusive);
}

void Animator::FireEvents(const AnimatorStateDef& state, float from, float to, bool inclusive) {
    if (state.events.empty()) return;
    // Backward playback has from above to, so the span is put in order first.
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    // A step that did not move fires nothing, except on a fresh start, where an event on the start
    // time is still due.
    if (lo == hi && !inclusive) return;
    struct Due {
        float at;
        std::size_t index;
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < state.events.size(); ++i) {
        const float t = state.events[i].time;
        // The lower end is left out after the first step so that frames share no point: going
        // forward, an event at 0.5 fires in 0.4 to 0.5 and not again in 0.5 to 0.6.
        const auto passes = [&](float p) { return (inclusive ? p >= lo : p > lo) && p <= hi; };
        if (!state.loop) {
            if (passes(t)) due.push_back({t, i});
            continue;
        }
        // Starts at the repeat at or just below the span. For an event at 0.2 and a span of 0.9 to
        // 2.3, first is 0: 0.2 is rejected, 1.2 and 2.2 are due, and 3.2 ends the loop.
        const float first = std::floor(lo - t);
        for (int k = 0; k < kMaxEventRepeats; ++k) {
            const float p = t + first + static_cast<float>(k);
            if (p > hi) break;
            if (passes(p)) due.push_back({p, i});
        }
    }
    // The loop above gathers event by event, so the list is put in time order here; the stable
    // sort keeps the state's order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    GameObject& go = gameObject();
    for (const Due& d : due) {
        const AnimationEventDef& ev = state.events[d.index];
        go.SendMessage(ev.function, ev.argument);
    }
}

// All conditions must hold, so an empty list passes and such a transition depends on its exit time
// alone, if it has one.
bool Animator::ConditionsHold(const AnimatorTransitionDef& t) const {
    for (const AnimatorConditionDef& c : t.conditions) {
        const Param& p = params_[static_cast<std::size_t>(c.parameterIndex)];
        const bool isFloat = p.type == AnimatorControllerParameterType::Float;
        const bool isInt = p.type == AnimatorControllerParameterType::Int;
        // Every type is reduced to a float, so If and IfNot work on numbers too: anything but 0
        // counts as true.
        const float value = isFloat ? p.f : (isInt ? static_cast<float>(p.i) : (p.b ? 1.0f : 0.0f));
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = value != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = value == 0.0f; break;
            case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
            case AnimatorConditionMode::Less: ok = value < c.threshold; break;
            case AnimatorConditionMode::Equals:
                // Ints are compared as ints, since a float cannot hold every large int. The
                // threshold is cut towards zero, so 2.9 matches 2.
                ok = isInt ? p.i == static_cast<int>(c.threshold) : value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = isInt ? p.i != static_cast<int>(c.threshold) : value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers named by the transition taken. Parameters are shared by all layers and
// layers advance in order, so a trigger used by two layers is gone before the later one looks.
void Animator::ConsumeTriggers(const AnimatorTransitionDef& t) {
    for (const AnimatorConditionDef& c : t.conditions) {
        Param& p = params_[static_cast<std::size_t>(c.parameterIndex)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
}

bool Animator::TryTransitions(int layer, float prevTime) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const AnimatorLayerDef& layerDef = controller_->layers[static_cast<std::size_t>(layer)];
    const AnimatorStateDef* current = StateDef(layer, run.current.state);
    if (!current) return false;
    const float now = run.current.normalizedTime;
    const auto exitReached = [&](float exitTime) {
        // In a looping state an exit time below 1 comes round on every pass. The second test
        // catches a step that jumps the window: with exit time 0.9, going from 1.85 to 2.05 leaves
        // a fraction of 0.05, but the floors rise from 0 to 1.
        if (current->loop && exitTime < 1.0f) {
            const float frac = now - std::floor(now);
            return frac >= exitTime || std::floor(now - exitTime) > std::floor(prevTime - exitTime);
        }
        // Otherwise the total time counts: an exit time of 2 in a looping state waits for two full
        // passes.
        return now >= exitTime;
    };
    const auto fires = [&](const AnimatorTransitionDef& t) {
        if (t.hasExitTime && !exitReached(t.exitTime)) return false;
        return ConditionsHold(t);
    };
    const AnimatorTransitionDef* chosen = nullptr;
    // Any-state transitions go before the state's own, and in each list the first that fires wins,
    // so their order is their priority.
    for (const AnimatorTransitionDef& t : layerDef.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == run.current.state) continue;
        if (fires(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const AnimatorTransitionDef& t : current->transitions)
            if (fires(t)) {
                chosen = &t;
                break;
            }
    if (!chosen) return false;
    ConsumeTriggers(*chosen);
    // A duration that is not fixed is a share of the current state's length: 0.25 of 2 s gives 0.5
    // s.
    const float seconds = chosen->hasFixedDuration ? chosen->duration : chosen->duration * current->length;
    BeginTransition(layer, chosen->destination, seconds, chosen->offset);
    return true;
}

void Animator::FlushCallbacks() {
    // Callbacks may Play or CrossFade, which queues more; a few rounds settle any sane chain.
    for (int round = 0; round < 8 && !pending_.empty(); ++round) {
        // Swapped out because callbacks may add to the queue while it is walked; additions form
        // the next round, and what remains after the last round waits for the next flush.
        std::vector<PendingCallback> batch;
        batch.swap(pending_);
        for (const PendingCallback& cb : batch) RunBehaviours(cb.kind, cb.layer, cb.state, cb.info);
    }
}

void Animator::RunBehaviours(CallbackKind kind, int layer, int state, const AnimatorStateInfo& info) {
    // Walks by index and rereads the size because a callback may attach a behaviour and reallocate
    // the vector. The behaviour itself is held by pointer and does not move.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].layer != layer || behaviours_[i].state != state) continue;
        StateMachineBehaviour* b = behaviours_[i].behaviour.get();
        if (kind == CallbackKind::Enter)
            Engine::Current().Guard(*this, "OnStateEnter", [&] { b->OnStateEnter(*this, info, layer); });
        else
            Engine::Current().Guard(*this, "OnStateExit", [&] { b->OnStateExit(*this, info, layer); });
    }
}

// Runs directly, not through the queue, so a Play made here queues its Enter and Exit for the next
// Update.
void Animator::UpdateBehaviours(int layer, int state, const AnimatorStateInfo& info) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].layer != layer || behaviours_[i].state != state) continue;
        StateMachineBehaviour* b = behaviours_[i].behaviour.get();
        Engine::Current().Guard(*this, "OnStateUpdate", [&] { b->OnStateUpdate(*this, info, layer); });
    }
}

// Takes ownership and attaches to the first layer that has the state. The returned pointer is
// borrowed and ends when SetController clears the behaviours; when no layer has the state, the
// behaviour is destroyed on return.
StateMachineBehaviour* Animator::Attach(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> b) {
    const int hash = StringToHash(stateName);
    for (int l = 0; l < layerCount(); ++l) {
        const int state = controller_->layers[static_cast<std::size_t>(l)].FindState(hash);
        if (state < 0) continue;
        behaviours_.push_back({l, state, std::move(b)});
        return behaviours_.back().behaviour.get();
    }
    Debug::LogError("[anim] AddStateBehaviour: state '" + std::string(stateName) + "' not found on the animator of '" +
                    name() + "' (load the controller first)");
    return nullptr;
}

}  // namespace engine
