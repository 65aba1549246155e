/*
 * Turns a UTF-8 string into positioned, coloured glyph quads. Decode strips the tags and gives
 * each codepoint its colour, so the later steps deal with characters alone. LayoutText then splits
 * them into index ranges, trims trailing spaces, and places each line from the alignment. Line
 * widths are summed from the same scaled advances that move the pen, which keeps wrapping and
 * drawing in agreement.
 */
#include "app/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/Font.h"

namespace app {

namespace {

using engine::Color;
using engine::ui::TextAnchor;

struct Char {
    char32_t cp;
    Color color;
};

// Needs i < s.size() and moves i by at least one byte, which is what lets Decode's loop end. A bad
// sequence gives U+FFFD and leaves i on the byte that broke it, to be decoded afresh. Bytes C3 A9
// give (0x03 << 6) | 0x29 = 0xE9.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    auto more = [&](int n, char32_t cp) {
        for (int k = 0; k < n; ++k) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return char32_t{0xFFFD};
            cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
        }
        return cp;
    };
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) return more(1, b & 0x1F);
    if ((b & 0xF0) == 0xE0) return more(2, b & 0x0F);
    if ((b & 0xF8) == 0xF0) return more(3, b & 0x07);
    return 0xFFFD;
}

// Names match exactly, in lower case. `out` is written only on success.
bool ParseColor(std::string_view v, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNamed[] = {{"white", Color::white}, {"black", Color::black}, {"red", Color::red},
                                   {"green", Color::green}, {"blue", Color::blue},   {"yellow", Color::yellow},
                                   {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"grey", Color::gray},
                                   {"gray", Color::gray},   {"orange", Color(1.0f, 0.65f, 0.0f, 1.0f)}};
    for (const Named& n : kNamed)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    const std::string hex(v.substr(1));
    // strtoul would stop quietly at a bad digit or accept a sign, so the digits are checked first.
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const unsigned long x = std::strtoul(hex.c_str(), nullptr, 16);
    const bool alpha = hex.size() == 8;
    // With eight digits alpha is the low byte: ff800040 splits into rgb ff8000 and alpha 0x40 /
    // 255, about 0.25.
    const unsigned long rgb = alpha ? x >> 8 : x;
    out = Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha ? static_cast<float>(x & 0xFF) / 255.0f : 1.0f);
    return true;
}

// Consumes a known tag at s[i] ('<'); false leaves i alone.
bool ParseTag(std::string_view s, std::size_t& i, std::vector<Color>& colors, const Color& base) {
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = s.substr(i + 1, close - i - 1);
    bool known = false;
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size") known = true;
    if (tag.substr(0, 5) == "size=") known = tag.size() > 5;
    if (tag == "/color") {
        // The base colour at the bottom is never popped, so a stray closing tag is harmless to
        // Decode's colors.back().
        if (colors.size() > 1) colors.pop_back();
        known = true;
    }
    if (tag.substr(0, 6) == "color=") {
        std::string_view v = tag.substr(6);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        Color c;
        if (ParseColor(v, c)) {
            // Scaled by the base alpha so that fading the whole text fades its coloured runs too:
            // an opaque tag colour over a base alpha of 0.5 is drawn at 0.5.
            colors.push_back(Color(c.r, c.g, c.b, c.a * base.a));
            known = true;
        }
    }
    if (known) i = close + 1;
    return known;
}

std::vector<Char> Decode(std::string_view s, const Color& base, bool rich) {
    std::vector<Char> out;
    std::vector<Color> colors{base};
    for (std::size_t i = 0; i < s.size();) {
        if (rich && s[i] == '<' && ParseTag(s, i, colors, base)) continue;
        const char32_t cp = NextCodepoint(s, i);
        // Dropped so that "\r\n" counts as one break.
        if (cp == '\r') continue;
        out.push_back({cp, colors.back()});
    }
    return out;
}

}  // namespace

TextBlock LayoutText(const GlyphAtlas& atlas, std::string_view text, float pixelSize, float rectWidth,
                     float rectHeight, TextAnchor alignment, const Color& color, bool richText, float lineSpacing) {
    TextBlock block;
    if (atlas.pixelSize <= 0 || pixelSize <= 0.0f) return block;
    const float scale = pixelSize / static_cast<float>(atlas.pixelSize);
    const std::vector<Char> chars = Decode(text, color, richText);
    auto advance = [&](char32_t cp) { return atlas.Glyph(cp).advance * scale; };

    // Break into lines of [begin, end) ranges, wrapping at spaces when a word would cross the width.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const bool wrap = rectWidth > 0.0f;
    std::size_t lineStart = 0;
    float width = 0.0f;
    std::size_t lastSpace = std::string::npos;
    float widthAtSpace = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t cp = chars[i].cp;
        if (cp == '\n') {
            lines.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0.0f;
            lastSpace = std::string::npos;
            continue;
        }
        const float a = advance(cp);
        if (cp == ' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        // Spaces never force a wrap, and half a pixel of overrun is tolerated. Requiring i >
        // lineStart puts at least one character on each wrapped line, however narrow the rect.
        if (wrap && cp != ' ' && width + a > rectWidth + 0.5f && i > lineStart) {
            // The space at the break belongs to neither line. With advances of 10 and a width of
            // 50, "ab cdef" overflows at 'e': the first line is "ab" at 20, and the next restarts
            // at 'c' with "cd" re-measured as 20 before 'e' is added. A word with no usable space
            // before it is cut at i.
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                lines.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
                width = 0.0f;
                for (std::size_t k = lineStart; k < i; ++k) width += advance(chars[k].cp);
            } else {
                lines.push_back({lineStart, i, width});
                lineStart = i;
                width = 0.0f;
            }
            lastSpace = std::string::npos;
        }
        width += a;
    }
    // Runs even for empty text, which therefore counts as one line; a final '\n' likewise adds an
    // empty one.
    lines.push_back({lineStart, chars.size(), width});
    // Trailing spaces do not count for alignment.
    for (Line& l : lines)
        while (l.end > l.begin && chars[l.end - 1].cp == ' ') {
            --l.end;
            l.width -= advance(' ');
        }

    const float lineHeight = atlas.lineHeight() * scale * lineSpacing;
    const float total = lineHeight * static_cast<float>(lines.size());
    // Relies on TextAnchor being numbered row by row in threes: 5 gives row 1, column 2, middle
    // right.
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    const int col = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    // Y points up, so this is the block's upper edge: a 40 pixel block in a 100 pixel rect starts
    // at 100, 70 or 40.
    const float top = row == 0 ? rectHeight : row == 1 ? (rectHeight + total) * 0.5f : total;
    block.lines = static_cast<int>(lines.size());
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        block.width = std::max(block.width, l.width);
        const float baseline = top - static_cast<float>(li) * lineHeight - atlas.ascent * scale;
        float pen = col == 0 ? 0.0f : col == 1 ? (rectWidth - l.width) * 0.5f : rectWidth - l.width;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const GlyphQuad q = atlas.Glyph(chars[i].cp);
            // Glyphs without area, such as a space, add no quad but still move the pen. Atlas y
            // runs down from the baseline, so q.y1 is the bottom edge and v1 goes with it.
            if (q.x1 > q.x0 && q.y1 > q.y0)
                block.glyphs.push_back({pen + q.x0 * scale, baseline - q.y1 * scale, pen + q.x1 * scale,
                                        baseline - q.y0 * scale, q.u0, q.v1, q.u1, q.v0, chars[i].color});
            pen += q.advance * scale;
        }
    }
    return block;
}

}  // namespace app
