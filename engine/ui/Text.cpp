/*
 * Estimates text size from the character count and the font size, without measuring glyphs, and
 * passes link clicks on to listeners.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
constexpr float kEmPerCharacter = 0.5f;  // rough average glyph advance, enough to pick a best-fit size
}

float Text::preferredWidth() const { return static_cast<float>(text.size()) * fontSize * kEmPerCharacter; }

int Text::drawFontSize() const {
    if (!resizeTextForBestFit) return fontSize;
    const RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    const auto r = rt->rect();
    // Tries sizes from the largest down: 10 characters in a 100 by 30 rect need size * 5 <= 100,
    // so 20 is returned. The minimum is the fallback even when it does not fit.
    for (int size = resizeTextMaxSize; size > resizeTextMinSize; --size) {
        const float width = static_cast<float>(text.size()) * size * kEmPerCharacter;
        if (width <= r.width && size <= r.height) return size;
    }
    return resizeTextMinSize;
}

}  // namespace engine::ui

namespace engine::ui {

bool Text::ClickLink(const std::string& id) const {
    for (const auto& link : linkIds)
        if (link == id) {
            // Returning at the first match raises the event once even if the id is listed twice.
            linkClicked.Raise(id);
            return true;
        }
    return false;
}

}  // namespace engine::ui
