#pragma once
// A string drawn in the graphic's rect. The window lays the glyphs out; the UI keeps what it needs to know.
// Shadow and Outline are components beside the Text (as the draw list reports them).
// With resizeTextForBestFit the draw size is the largest size in [resizeTextMinSize, resizeTextMaxSize]
// whose estimated width (0.5 em per character, one line) fits the rect.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Link ids written in the text (rich-text links); a click on one raises `linkClicked` with its id.
    std::vector<std::string> linkIds;
    Event<std::string> linkClicked;
    // Clicks the link with that id; an id the text does not hold does nothing (false).
    bool ClickLink(const std::string& id) const;

    // The size the text draws at (best fit applied).
    int drawFontSize() const;
    float preferredWidth() const;
};

// A drop shadow behind a graphic's glyphs or quad.
class Shadow : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

// A shadow drawn on all four sides.
class Outline : public Shadow {};

}  // namespace engine::ui
