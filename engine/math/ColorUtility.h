#pragma once
// Colours to and from HTML notation.
// TryParseHtmlString accepts #RGB, #RGBA, #RRGGBB, #RRGGBBAA (hex digits in either case; alpha defaults to
// opaque) and the basic colour names (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia,
// white, silver, grey/gray, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta). Anything
// else returns false and leaves `color` untouched.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class ColorUtility {
public:
    static bool TryParseHtmlString(std::string_view html, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
