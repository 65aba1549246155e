/*
 * Turns animator controller JSON into an AnimatorController whose cross references are plain
 * vector indices. Parsing is lenient: a faulty entry is logged and then skipped or given a
 * default, while the rest of the document still loads. Parameters are read before layers, and
 * within a layer the states before the transitions, because names are resolved to indices by hash
 * as soon as an entry is read. After that the order of the parameter and state vectors must not
 * change, or the stored indices would point at other entries.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimAssetJson.h"
#include "engine/math/Saturate.h"
#include "engine/anim/AnimationWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

namespace ej = engine::json;
using Json = nlohmann::json;

// Carries the asset's name through the readers so that each log line tells which document it is
// about.
struct ParseContext {
    std::string source;
    void Warn(const std::string& text) const { Debug::LogWarning("[anim] " + source + ": " + text); }
};

using anim_detail::FieldOr;
using anim_detail::ReadArgument;

// The fallback also serves as the default documented in the header, so callers mostly pass the
// field's current value.
std::string ReadString(const Json& j, const char* key, std::string fallback = {}) {
    return FieldOr(j, key, std::move(fallback));
}
float ReadFloat(const Json& j, const char* key, float fallback) { return FieldOr(j, key, fallback); }
bool ReadBool(const Json& j, const char* key, bool fallback) { return FieldOr(j, key, fallback); }

// Matching is exact and case-sensitive. On an unknown name it returns false and leaves mode
// untouched, so the caller has to check the result.
bool ParseMode(const std::string& text, AnimatorConditionMode& mode) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
    };
    for (const auto& [name, value] : kModes)
        if (text == name) {
            mode = value;
            return true;
        }
    return false;
}

// Appends to c.parameters in file order. A nameless entry takes no index: with "Speed", a nameless
// one and "Jump", the last gets index 1.
void ReadParameters(const Json& doc, AnimatorController& c, const ParseContext& ctx) {
    const auto it = doc.find("parameters");
    if (it == doc.end() || !it->is_array()) return;
    for (const Json& p : *it) {
        AnimatorParameterDef def;
        def.name = ReadString(p, "name");
        if (def.name.empty()) {
            ctx.Warn("a parameter without a name is skipped");
            continue;
        }
        def.nameHash = Animator::StringToHash(def.name);
        const std::string type = ReadString(p, "type", "float");
        if (type == "float") def.type = AnimatorControllerParameterType::Float;
        else if (type == "int") def.type = AnimatorControllerParameterType::Int;
        else if (type == "bool") def.type = AnimatorControllerParameterType::Bool;
        else if (type == "trigger") def.type = AnimatorControllerParameterType::Trigger;
        else {
            // def.type still holds its Float initialiser here, so the parameter is kept and
            // transitions that name it still resolve.
            ctx.Warn("parameter '" + def.name + "' has unknown type '" + type + "', read as float");
        }
        const auto d = p.find("default");
        if (d != p.end()) {
            // A boolean default fills only defaultBool and leaves the two numeric defaults at 0. A
            // number fills all three, so 1 gives 1.0, 1 and true, whatever the declared type.
            if (d->is_boolean()) def.defaultBool = d->get<bool>();
            else if (d->is_number()) {
                def.defaultFloat = math::SaturatingFloat(d->get<double>());
                def.defaultInt = math::SaturatingCast<int>(d->get<double>());
                def.defaultBool = def.defaultFloat != 0.0f;
            }
        }
        c.parameters.push_back(std::move(def));
    }
}

// Resolved once all states of the layer are known.
struct PendingTransition {
    // Points into the parsed document, which Parse keeps alive and unmodified until every layer
    // has been read.
    const Json* source;
    // An index rather than a pointer, since layer.states may reallocate while states are still
    // being added.
    int fromState;  // -1 for any state
};

// Fills out from t, using out's own initial values as defaults. On false, out may be half filled
// and must be discarded, as ReadLayer does.
bool ReadTransition(const Json& t, const AnimatorController& c, const AnimatorLayerDef& layer,
                    const ParseContext& ctx, AnimatorTransitionDef& out) {
    const std::string to = ReadString(t, "to");
    // Searches this layer only, so a transition cannot lead into another layer. Both "Run" and
    // "Base Layer.Run" are accepted.
    out.destination = layer.FindState(Animator::StringToHash(to));
    if (out.destination < 0) {
        ctx.Warn("transition to unknown state '" + to + "' in layer '" + layer.name + "' is dropped");
        return false;
    }
    out.hasExitTime = ReadBool(t, "hasExitTime", out.hasExitTime);
    out.exitTime = ReadFloat(t, "exitTime", out.exitTime);
    // A negative duration becomes 0; exitTime and offset are taken as written.
    out.duration = std::max(0.0f, ReadFloat(t, "duration", out.duration));
    out.hasFixedDuration = ReadBool(t, "fixedDuration", out.hasFixedDuration);
    out.offset = ReadFloat(t, "offset", out.offset);
    out.canTransitionToSelf = ReadBool(t, "canTransitionToSelf", out.canTransitionToSelf);
    const auto conds = t.find("conditions");
    if (conds != t.end() && conds->is_array()) {
        for (const Json& cj : *conds) {
            AnimatorConditionDef cond;
            const std::string param = ReadString(cj, "parameter");
            cond.parameterIndex = c.FindParameter(Animator::StringToHash(param));
            // One unresolved condition drops the whole transition. Leaving out just that condition
            // would let the transition fire on fewer tests than the file asks for.
            if (cond.parameterIndex < 0) {
                ctx.Warn("transition to '" + to + "' uses unknown parameter '" + param + "' and is dropped");
                return false;
            }
            const std::string mode = ReadString(cj, "mode", "if");
            if (!ParseMode(mode, cond.mode)) {
                ctx.Warn("transition to '" + to + "' has unknown condition mode '" + mode + "' and is dropped");
                return false;
            }
            cond.threshold = ReadFloat(cj, "threshold", 0.0f);
            out.conditions.push_back(cond);
        }
    }
    // With no condition to test and no exit time to wait for, nothing would hold such a transition
    // back.
    if (!out.hasExitTime && out.conditions.empty()) {
        ctx.Warn("transition to '" + to + "' has neither conditions nor exit time and is dropped");
        return false;
    }
    return true;
}

// Needs st.name already set, because the clip fallback, the hashes and the warnings use it.
// Transitions are left to ReadLayer, as their destinations may not have been read yet.
void ReadState(const Json& s, const AnimatorController& c, const std::string& layerName, AnimatorStateDef& st,
               const ParseContext& ctx) {
    st.tag = ReadString(s, "tag");
    st.clip = ReadString(s, "clip", st.name);
    // For state "Idle" in layer "Base Layer" this hashes "Base Layer.Idle"; FindState accepts this
    // hash or the short one.
    st.fullPathHash = Animator::StringToHash(layerName + "." + st.name);
    st.shortNameHash = Animator::StringToHash(st.name);
    st.tagHash = Animator::StringToHash(st.tag);
    st.length = ReadFloat(s, "length", st.length);
    // Normalized time counts passes of this length, so zero or less would make it meaningless.
    if (st.length <= 0.0f) {
        ctx.Warn("state '" + st.name + "' has length <= 0, using 1 s");
        st.length = 1.0f;
    }
    st.loop = ReadBool(s, "loop", st.loop);
    st.speed = ReadFloat(s, "speed", st.speed);
    const std::string speedParam = ReadString(s, "speedParameter");
    if (!speedParam.empty()) {
        // An unknown name leaves -1, which means no speed parameter, so the state is kept and
        // plays at its own speed.
        st.speedParameter = c.FindParameter(Animator::StringToHash(speedParam));
        if (st.speedParameter < 0) ctx.Warn("state '" + st.name + "' uses unknown speed parameter " + speedParam);
    }
    const auto rm = s.find("rootMotion");
    if (rm != s.end() && rm->is_object()) {
        std::vector<float> v;
        // Anything but exactly three numbers leaves rootVelocity at its initial value.
        if (ej::ReadField(*rm, "velocity", v) && v.size() == 3) st.rootVelocity = Vector3(v[0], v[1], v[2]);
        st.turnRate = ReadFloat(*rm, "turnRate", 0.0f);
        std::vector<std::string> axes;
        if (ej::ReadField(*rm, "axisParameters", axes)) {
            if (axes.size() != 3) ctx.Warn("state '" + st.name + "' needs three axisParameters; they are ignored");
            // The size test in the loop condition makes a list of the wrong length run no
            // iterations, so no axis is set from it. Position decides the axis: ["Strafe", "",
            // "Forward"] sets x and z and leaves y at -1, unscaled.
            for (std::size_t i = 0; i < 3 && axes.size() == 3; ++i) {
                if (axes[i].empty()) continue;
                const int index = c.FindParameter(Animator::StringToHash(axes[i]));
                // The type must be Float as well; an int or bool parameter of that name is
                // reported and the axis stays unscaled.
                if (index >= 0 && c.parameters[static_cast<std::size_t>(index)].type ==
                                      AnimatorControllerParameterType::Float)
                    st.rootAxisParameter[i] = index;
                else
                    ctx.Warn("state '" + st.name + "' scales root motion by unknown float " + axes[i]);
            }
        }
    }
    const auto events = s.find("events");
    if (events != s.end() && events->is_array())
        for (const Json& e : *events) {
            AnimationEventDef ev;
            ev.function = ReadString(e, "function");
            ev.time = ReadFloat(e, "time", 0.0f);
            ev.argument = ReadArgument(e);
            if (ev.function.empty()) {
                ctx.Warn("an event of state '" + st.name + "' has no function and is skipped");
                continue;
            }
            st.events.push_back(std::move(ev));
        }
}

// Works in two passes: states are stored first while their transitions are only noted, then the
// notes are resolved. This lets a transition name a state that comes later in the file.
void ReadLayer(const Json& l, AnimatorController& c, const ParseContext& ctx) {
    AnimatorLayerDef layer;
    // The layer is appended to c.layers only at the end, so the size here is this layer's own
    // index: unnamed layers become "Base Layer", "Layer 1", "Layer 2".
    layer.name = ReadString(l, "name", c.layers.empty() ? "Base Layer" : "Layer " + std::to_string(c.layers.size()));
    layer.weight = c.layers.empty() ? 1.0f : ReadFloat(l, "weight", 1.0f);
    layer.ikPass = ReadBool(l, "ikPass", false);
    std::vector<PendingTransition> pending;
    const auto states = l.find("states");
    if (states != l.end() && states->is_array())
        for (const Json& s : *states) {
            AnimatorStateDef st;
            st.name = ReadString(s, "name");
            if (st.name.empty()) {
                ctx.Warn("a state without a name in layer '" + layer.name + "' is skipped");
                continue;
            }
            ReadState(s, c, layer.name, st, ctx);
            // Taken before the push, so it is the index st is about to get. It counts kept states
            // only; a nameless state is skipped along with its transitions.
            const int index = static_cast<int>(layer.states.size());
            layer.states.push_back(std::move(st));
            const auto ts = s.find("transitions");
            if (ts != s.end() && ts->is_array())
                for (const Json& t : *ts) pending.push_back({&t, index});
        }
    const auto any = l.find("anyState");
    if (any != l.end() && any->is_array())
        for (const Json& t : *any) pending.push_back({&t, -1});
    // Notes are resolved in the order they were made, which keeps each list in file order. The
    // Animator checks transitions in that order, so it decides which one wins when several could
    // fire.
    for (const PendingTransition& p : pending) {
        AnimatorTransitionDef def;
        if (!ReadTransition(*p.source, c, layer, ctx, def)) continue;
        if (p.fromState < 0) layer.anyStateTransitions.push_back(std::move(def));
        else layer.states[static_cast<std::size_t>(p.fromState)].transitions.push_back(std::move(def));
    }
    const std::string def = ReadString(l, "defaultState");
    // Without a usable name defaultState stays 0, the first state. A layer with no states also has
    // 0 there, so check that states is not empty before indexing with it.
    if (!def.empty()) {
        const int index = layer.FindState(Animator::StringToHash(def));
        if (index >= 0) layer.defaultState = index;
        else ctx.Warn("default state '" + def + "' of layer '" + layer.name + "' does not exist");
    }
    c.layers.push_back(std::move(layer));
}

}  // namespace

// Returns the first match, so of two states with the same name in a layer the later one cannot be
// reached by its hash.
int AnimatorLayerDef::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

// A linear search where the first match wins: a repeated parameter name keeps its own slot, but
// lookups by hash always give the earlier one.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// Never returns null. If the document cannot be parsed, the result has no parameters or layers and
// carries source as its name.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(source);
    ParseContext ctx{std::string(source)};
    const std::optional<Json> parsed = anim_detail::ParseAssetDocument(text, "controller", ctx.source);
    if (!parsed) return c;
    const Json& doc = *parsed;
    c->name = ReadString(doc, "name", c->name);
    // Has to come before the layers: conditions, speed parameters and root motion axes look up
    // their parameters in c while being read.
    ReadParameters(doc, *c, ctx);
    const auto layers = doc.find("layers");
    if (layers != doc.end() && layers->is_array())
        for (const Json& l : *layers) ReadLayer(l, *c, ctx);
    return c;
}

// Returns a pointer to const because one controller may be shared by many animators; Parse gives a
// mutable one to callers that build their own.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetName) {
    return anim_detail::LoadCachedAsset<AnimatorController>(assetName, "animator controller",
                                                            "the animator stays still",
                                                            &AnimationWorld::CachedController,
                                                            &AnimationWorld::StoreController);
}

}  // namespace engine
