#pragma once
// The named text styles of the menus, an index into the style manager's table.
#include <string>

enum class TextStyles {
    HeadingStyleA, HeadingStyleB, HeadingStyleC,
    ContentStyleA, ContentStyleB, ContentStyleC,
    ButtonStyleA, ButtonStyleB, ButtonStyleC,
};

// The value's name ("HeadingStyleA"), or its number for a value outside the list.
std::string TextStylesName(TextStyles style);
