/*
 * Turns a JSON figure description into a FigureModel whose body groups all have a resolved, opaque
 * colour. Load fetches the text and hands it to Parse, which reads the palette first, then
 * proportions, group colours and accessories, because the later steps look up names and colours
 * the earlier ones stored. A fault in the body itself drops the half-filled model and returns a
 * Placeholder, while a faulty accessory is only skipped, so callers get a usable value either way.
 */
#include "engine/render/FigureModel.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseHexColour(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

FigureModel FigureModel::Placeholder(std::string_view name) {
    FigureModel m;
    m.name = std::string(name);
    m.placeholder = true;
    return m;
}

FigureModel FigureModel::Parse(std::string_view text, std::string_view source) {
    const std::string where(source);
    // Logs and builds the value to return in one step, so each check can leave with `return
    // fail(...)`. The placeholder is named after the source, even if the description had a name of
    // its own.
    auto fail = [&](const std::string& problem) {
        Debug::LogWarning("[render] figure " + where + ": " + problem + ", drawing a placeholder");
        return Placeholder(where);
    };
    json::ParsedDocument parsed = json::ParseDocument(text);
    if (!parsed.ok()) return fail(parsed.problem);
    const nlohmann::json& doc = parsed.document;
    if (!doc.is_object()) return fail("is not an object");

    FigureModel m;
    m.name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : where;

    std::map<std::string, Color> palette;
    // A palette that is absent or not an object is passed over; group colours that rely on its
    // names then fail further down. Entries must be hex themselves, so one palette name cannot
    // refer to another.
    if (auto it = doc.find("palette"); it != doc.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            Color c;
            if (!value.is_string() || !ParseHexColour(value.get<std::string>(), c))
                return fail("palette entry \"" + key + "\" is not a #rrggbb colour");
            palette[key] = c;
        }
    }
    // Hex is tried before the palette, so a palette key that is itself a valid hex colour is never
    // looked up.
    auto colour = [&](const nlohmann::json& value, Color& out) {
        if (!value.is_string()) return false;
        const std::string s = value.get<std::string>();
        if (ParseHexColour(s, out)) return true;
        const auto found = palette.find(s);
        if (found == palette.end()) return false;
        out = found->second;
        return true;
    };

    if (auto it = doc.find("proportions"); it != doc.end()) {
        if (!it->is_object()) return fail("proportions is not an object");
        const std::pair<const char*, float*> sizes[] = {
            {"height", &m.height},           {"shoulderWidth", &m.shoulderWidth}, {"hipWidth", &m.hipWidth},
            {"limbThickness", &m.limbThickness}, {"torsoDepth", &m.torsoDepth},  {"headSize", &m.headSize}};
        // Absent sizes keep the struct's defaults. The value is tested as a double before it is
        // stored, and one bad size rejects the whole figure.
        for (const auto& [key, field] : sizes) {
            const auto v = it->find(key);
            if (v == it->end()) continue;
            if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() <= 0.0)
                return fail(std::string("size \"") + key + "\" is not a positive number");
            *field = v->get<float>();
        }
        if (m.height > 10.0f) return fail("height above 10 m");
    }

    // Unlike proportions, this section is required: the defaults in the struct never stand in for
    // a missing group colour.
    const auto colours = doc.find("colours");
    if (colours == doc.end() || !colours->is_object()) return fail("has no colours");
    const std::pair<const char*, Color*> groups[] = {{"head", &m.head}, {"torso", &m.torso}, {"arms", &m.arms},
                                                     {"hands", &m.hands}, {"legs", &m.legs}, {"feet", &m.feet}};
    for (const auto& [key, field] : groups) {
        const auto v = colours->find(key);
        if (v == colours->end()) return fail(std::string("part \"") + key + "\" has no colour");
        if (!colour(*v, *field)) return fail(std::string("part \"") + key + "\" has an unknown colour");
    }

    if (auto it = doc.find("accessories"); it != doc.end() && it->is_array()) {
        static const char* const kKinds[] = {"cape", "mask", "cap", "pads", "visor", "belt"};
        for (const auto& a : *it) {
            if (!a.is_object() || !a.contains("kind") || !a["kind"].is_string()) {
                Debug::LogWarning("[render] figure " + where + ": an accessory has no kind, skipped");
                continue;
            }
            // The default colour is a darker torso, for example 0.5 becomes 0.3 in a channel,
            // which is why the groups must be resolved before the accessories.
            FigureAccessory acc{a["kind"].get<std::string>(), m.torso * 0.6f};
            bool known = false;
            for (const char* k : kKinds) known = known || acc.kind == k;
            if (!known) {
                Debug::LogWarning("[render] figure " + where + ": unknown accessory \"" + acc.kind + "\", skipped");
                continue;
            }
            if (a.contains("colour") && !colour(a["colour"], acc.colour)) {
                Debug::LogWarning("[render] figure " + where + ": accessory \"" + acc.kind + "\" has an unknown colour, skipped");
                continue;
            }
            // Alpha may have come from an eight-digit colour or the scaling above, so it is set
            // back to opaque.
            acc.colour.a = 1.0f;
            m.accessories.push_back(acc);
        }
    }
    // Done last because a group may have taken its alpha from "#rrggbbaa", directly or through the
    // palette.
    for (Color* c : {&m.head, &m.torso, &m.arms, &m.hands, &m.legs, &m.feet}) c->a = 1.0f;
    return m;
}

FigureModel FigureModel::Load(std::string_view assetName) {
    const auto text = Resources::LoadText(assetName);
    if (!text) {
        Debug::LogWarning("[render] figure " + std::string(assetName) + " is missing, drawing a placeholder");
        return Placeholder(assetName);
    }
    return Parse(*text, assetName);
}

}  // namespace engine
