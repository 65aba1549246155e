/*
 * Builds the table of key, pad and tap bindings by starting from built-in defaults and laying a
 * JSON document over them. Load fetches the text and hands it to Parse, which copies Defaults()
 * and then replaces one binding at a time. A bad field costs only itself: it is logged through
 * Warn and the binding it names stays as it was.
 */
#include "app/KeyMap.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/Resources.h"

namespace app {

namespace {

using nlohmann::json;

// A name or a list of names; false when it is neither.
bool ReadNames(const json& j, std::vector<std::string>& out) {
    // Collected apart from `out` and moved over only at the end, so a list such as ["A", 5] fails
    // without leaving "A" behind.
    std::vector<std::string> names;
    if (j.is_string()) {
        names.push_back(j.get<std::string>());
    } else if (j.is_array()) {
        for (const json& e : j) {
            if (!e.is_string()) return false;
            names.push_back(e.get<std::string>());
        }
    } else {
        return false;
    }
    // An empty list gets here too and leaves the name with nothing bound to it.
    out = std::move(names);
    return true;
}

void Warn(std::string_view source, const std::string& what) {
    engine::Debug::LogWarning("[input] " + std::string(source) + ": " + what + "; keeping the default");
}

// Reads one section whose entries map a name to a list; a missing section changes nothing. A good
// entry replaces the whole list rather than adding to it: "Jump": "J" drops Space.
void ReadButtonTable(const json& doc, const char* key, std::map<std::string, std::vector<std::string>>& table,
                     std::string_view source) {
    if (!doc.contains(key)) return;
    const json& j = doc[key];
    if (!j.is_object()) return Warn(source, std::string("'") + key + "' is not an object");
    for (const auto& [name, value] : j.items())
        if (!ReadNames(value, table[name])) Warn(source, std::string(key) + "." + name + " is not a name or a list of names");
}

}  // namespace

KeyMap KeyMap::Defaults() {
    KeyMap m;
    m.axes["Horizontal"] = {{"A", "Left"}, {"D", "Right"}};
    m.axes["Vertical"] = {{"S", "Down"}, {"W", "Up"}};
    m.buttons = {
        {"Jump", {"Space"}}, {"Rope", {"E"}},      {"Fire1", {"F", "Left Ctrl"}}, {"Sprint", {"Left Shift"}},
        {"Power", {"Q"}},    {"Transform", {"T"}}, {"Pause", {"Escape", "P"}}, {"GetInCar", {"G"}},
        {"GetOutOfCar", {"G"}},
    };
    m.padButtons = {
        {"Jump", {"a"}},  {"Rope", {"x"}},      {"Fire1", {"rightshoulder"}}, {"Sprint", {"leftshoulder"}},
        {"Power", {"y"}}, {"Transform", {"b"}}, {"Pause", {"start"}}, {"GetInCar", {"back"}},
        {"GetOutOfCar", {"back"}},
    };
    m.taps = {{"Pause", {"HUD/Pause/Resume", "GameplayCanvas/PauseButton"}}};
    return m;
}

KeyMap KeyMap::Parse(std::string_view text, std::string_view source) {
    KeyMap m = Defaults();
    const json doc = engine::json::ParseDocument(text, /*allowComments=*/false).document;
    // Covers both text that does not parse and a valid document of another type, such as a
    // top-level array.
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("[input] " + std::string(source) + " is not a JSON object; using the default key map");
        return m;
    }
    if (doc.contains("axes")) {
        const json& axes = doc["axes"];
        if (!axes.is_object()) {
            Warn(source, "'axes' is not an object");
        } else {
            for (const auto& [name, value] : axes.items()) {
                // Works on a copy holding the current keys, so an axis that gives only 'positive'
                // keeps its 'negative' list. When either list is bad the copy is dropped and
                // neither side changes.
                KeyAxisBinding b = m.axes[name];
                if (!value.is_object() || (value.contains("negative") && !ReadNames(value["negative"], b.negative)) ||
                    (value.contains("positive") && !ReadNames(value["positive"], b.positive))) {
                    Warn(source, "axes." + name + " needs 'negative' and 'positive' key lists");
                    continue;
                }
                m.axes[name] = std::move(b);
            }
        }
    }
    ReadButtonTable(doc, "buttons", m.buttons, source);
    ReadButtonTable(doc, "padButtons", m.padButtons, source);
    ReadButtonTable(doc, "taps", m.taps, source);
    if (doc.contains("overlay")) {
        if (doc["overlay"].is_string())
            m.overlayKey = doc["overlay"].get<std::string>();
        else
            Warn(source, "'overlay' is not a key name");
    }
    // Values out of range are refused rather than clamped: a padDeadZone of 1.5 is logged and the
    // field stays at 0.2.
    auto number = [&](const char* key, float& out, float lo, float hi) {
        if (!doc.contains(key)) return;
        if (!doc[key].is_number() || doc[key].get<double>() < lo || doc[key].get<double>() > hi)
            return Warn(source, std::string("'") + key + "' is not a number in range");
        out = static_cast<float>(doc[key].get<double>());
    };
    number("padLookSpeed", m.padLookSpeed, 0.0f, 1000.0f);
    number("padDeadZone", m.padDeadZone, 0.0f, 0.95f);
    return m;
}

KeyMap KeyMap::Load() {
    const auto text = engine::Resources::LoadText("keymap.json");
    if (!text) {
        engine::Debug::LogWarning("[input] no keymap.json in the assets; using the default key map");
        return Defaults();
    }
    return Parse(*text, "keymap.json");
}

}  // namespace app
