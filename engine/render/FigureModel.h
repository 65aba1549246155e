#pragma once
// What a humanoid figure looks like, read from a small JSON description in assets/models/: proportions in
// metres, a colour per body group and optional accessories.
//
//   {"name": "Hero", "palette": {"suit": "#c01a1e"},
//    "proportions": {"height": 1.8, "shoulderWidth": 0.44, "hipWidth": 0.3, "limbThickness": 0.12,
//                    "torsoDepth": 0.24, "headSize": 0.25},
//    "colours": {"head": "suit", "torso": "suit", "arms": "suit", "hands": "#202020", "legs": "suit",
//                "feet": "#202020"},
//    "accessories": [{"kind": "cape", "colour": "#301010"}]}
//
// Choices worth knowing:
// - A colour is "#rrggbb" or a name from the file's own palette. Every body group must have one.
// - Proportions left out keep the defaults below; one that is not a positive number, an unknown colour or a
//   missing group makes the whole description a placeholder (a log line names the fault), since half a figure
//   is worse than an obvious stand-in.
// - Accessory kinds: "cape", "mask", "cap", "pads" (shoulder plates), "visor", "belt"; unknown kinds are skipped
//   with a log line; they do not spoil the figure.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct FigureAccessory {
    std::string kind;
    Color colour;
};

struct FigureModel {
    std::string name = "Figure";
    float height = 1.8f;
    float shoulderWidth = 0.42f;
    float hipWidth = 0.28f;
    float limbThickness = 0.11f;
    float torsoDepth = 0.22f;
    float headSize = 0.24f;
    Color head{0.85f, 0.68f, 0.55f, 1.0f};
    Color torso{0.3f, 0.35f, 0.5f, 1.0f};
    Color arms{0.3f, 0.35f, 0.5f, 1.0f};
    Color hands{0.85f, 0.68f, 0.55f, 1.0f};
    Color legs{0.2f, 0.2f, 0.25f, 1.0f};
    Color feet{0.1f, 0.1f, 0.1f, 1.0f};
    std::vector<FigureAccessory> accessories;
    // True when the description was missing or faulty: the builder makes a single marked shape.
    bool placeholder = false;

    // Reads a description; `source` names it in log lines. Never throws.
    static FigureModel Parse(std::string_view text, std::string_view source);
    // "models/hero" → assets/models/hero.json; a missing asset is a placeholder.
    static FigureModel Load(std::string_view assetName);
    static FigureModel Placeholder(std::string_view name);
};

// "#rrggbb" (or "#rrggbbaa") to a colour; false for anything else.
bool ParseHexColour(std::string_view text, Color& out);

}  // namespace engine
