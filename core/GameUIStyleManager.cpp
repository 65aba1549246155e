/*
 * Turns a text style value into its table entry, using the value itself as the index. The name
 * conversion serves the log line of a failed lookup.
 */
#include "core/GameUIStyleManager.h"

#include "engine/core/Log.h"

std::string TextStylesName(TextStyles style) {
    switch (style) {
        case TextStyles::HeadingStyleA: return "HeadingStyleA";
        case TextStyles::HeadingStyleB: return "HeadingStyleB";
        case TextStyles::HeadingStyleC: return "HeadingStyleC";
        case TextStyles::ContentStyleA: return "ContentStyleA";
        case TextStyles::ContentStyleB: return "ContentStyleB";
        case TextStyles::ContentStyleC: return "ContentStyleC";
        case TextStyles::ButtonStyleA: return "ButtonStyleA";
        case TextStyles::ButtonStyleB: return "ButtonStyleB";
        case TextStyles::ButtonStyleC: return "ButtonStyleC";
    }
    // A value outside the named ones is written as its number, so 42 gives "42".
    return std::to_string(static_cast<int>(style));
}

// The pointer refers into `styles`, so resizing the table can leave it dangling. Callers must
// handle null.
const Style* GameUIStyleManager::GetStyle(TextStyles styleEnum) const {
    const int index = static_cast<int>(styleEnum);
    if (index >= 0 && index < static_cast<int>(styles.size())) return &styles[static_cast<std::size_t>(index)];
    engine::Debug::Log("1988 : Style With Enum " + TextStylesName(styleEnum) + "Not Found , Array out of bounds");
    return nullptr;
}
