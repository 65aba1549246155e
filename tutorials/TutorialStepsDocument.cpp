/*
 * Reads the steps asset into plain records and then, one record at a time, into steps that hold
 * live scene objects. Load fetches the text and hands it to Parse, which needs no scene; Bind
 * comes later, when the caller can look objects up by name. Bad input is logged and replaced by
 * defaults rather than stopping the load.
 */
#include "tutorials/TutorialStepsDocument.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace {

void Warn(const std::string& what) { engine::Debug::LogWarning("[tutorial] steps: " + what); }

// Leaves `out` untouched when the key is absent or ill-typed, so the value it already holds serves
// as the default. Integers count as numbers: 2 is read as 2.0f.
void ReadFloat(const nlohmann::json& j, const char* key, float& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_number()) {
        Warn(std::string("'") + key + "' is not a number; kept");
        return;
    }
    out = j[key].get<float>();
}

void ReadString(const nlohmann::json& j, const char* key, std::string& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_string()) {
        Warn(std::string("'") + key + "' is not text; kept");
        return;
    }
    out = j[key].get<std::string>();
}

}  // namespace

TutorialStepsDocument TutorialStepsDocument::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(kAsset);
    if (!text) {
        Warn("the asset is missing; no steps, default timings");
        return {};
    }
    return Parse(*text, kAsset);
}

TutorialStepsDocument TutorialStepsDocument::Parse(std::string_view text, std::string_view source) {
    TutorialStepsDocument doc;
    // The false argument turns parse exceptions off. A syntax error then yields a discarded value,
    // which the next check catches along with valid JSON of another type, such as a top-level
    // array.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Warn(std::string(source) + " is not a JSON object; no steps, default timings");
        return doc;
    }
    if (root.contains("timings")) {
        const nlohmann::json& t = root["timings"];
        if (t.is_object()) {
            ReadFloat(t, "timeAfterPanning", doc.timings.timeAfterPanning);
            ReadFloat(t, "timeRequiredToQuitShooting", doc.timings.timeRequiredToQuitShooting);
            ReadFloat(t, "timeRequiredToExitTutorial", doc.timings.timeRequiredToExitTutorial);
            ReadFloat(t, "speed", doc.timings.speed);
            ReadFloat(t, "FlyingForward", doc.timings.FlyingForward);
        } else {
            Warn("'timings' is not an object; defaults kept");
        }
    }
    if (!root.contains("steps")) return doc;
    if (!root["steps"].is_array()) {
        Warn("'steps' is not a list; no steps");
        return doc;
    }
    for (const nlohmann::json& s : root["steps"]) {
        if (!s.is_object()) {
            Warn("a step that is not an object is skipped");
            continue;
        }
        // A fresh record for each step, so omitted fields fall back to the struct's defaults and
        // not to the previous step's values.
        TutorialStepRecord record;
        ReadString(s, "lesson", record.lesson);
        ReadString(s, "heading", record.heading);
        ReadString(s, "text", record.text);
        ReadString(s, "narration", record.narration);
        if (s.contains("objects")) {
            if (s["objects"].is_array()) {
                for (const nlohmann::json& o : s["objects"])
                    if (o.is_string())
                        record.objects.push_back(o.get<std::string>());
                    else
                        Warn("an object name that is not text is skipped");
            } else {
                Warn("'objects' of step '" + record.lesson + "' is not a list; none");
            }
        }
        doc.steps.push_back(std::move(record));
    }
    return doc;
}

// The first match wins when two records share a lesson. The pointer refers into `steps`, so it
// must not be kept after that vector changes or the document is destroyed.
const TutorialStepRecord* TutorialStepsDocument::Find(const std::string& lesson) const {
    for (const TutorialStepRecord& s : steps)
        if (s.lesson == lesson) return &s;
    return nullptr;
}

TutorialDataHolder TutorialStepsDocument::Bind(const TutorialStepRecord& record,
                                               const std::function<engine::GameObject*(const std::string&)>& lookUp) {
    TutorialDataHolder step;
    step.heading = record.heading;
    step.tutText = record.text;
    // Absent objects are left out, not stored as null, so positions can shift: with names A, B, C
    // and no B in the scene, `obj` holds A and C at 0 and 1.
    for (const std::string& name : record.objects) {
        engine::GameObject* go = lookUp ? lookUp(name) : nullptr;
        if (go)
            step.obj.emplace_back(go);
        else
            Warn("step '" + record.lesson + "' names no scene object '" + name + "'; it runs without it");
    }
    if (!record.narration.empty()) step.narratorAudioClip = engine::AudioClip::Load(record.narration);
    return step;
}
