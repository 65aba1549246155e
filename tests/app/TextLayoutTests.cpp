// Text lays out inside its rect with the DejaVu face: alignment, wrapping and colour tags.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Font.h"
#include "app/TextLayout.h"

namespace {

using engine::ui::TextAnchor;

// Lays out short strings with a real font and checks the glyph boxes, line counts, widths and
// colours that come back. SetUp loads the font, each test asks it for an atlas baked near some
// pixel size, and LayoutText turns that atlas, a text, a size and a rect into a TextBlock. Bounds
// then reduces the block to one box, which the alignment and wrapping tests compare with the rect.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto path = app::Font::FindDejaVu(false);
        // Skipping in SetUp also keeps the test body from running, so no test meets a null font.
        if (!path) GTEST_SKIP() << "the DejaVu font is not installed";
        font = app::Font::Load(*path);
        ASSERT_TRUE(font);
    }
    struct Box {
        // The box starts inside out, so the first glyph replaces all four limits. A block without
        // glyphs keeps x0 above x1.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    static Box Bounds(const app::TextBlock& b) {
        Box r;
        for (const auto& g : b.glyphs) {
            r.x0 = std::min(r.x0, g.x0);
            r.y0 = std::min(r.y0, g.y0);
            r.x1 = std::max(r.x1, g.x1);
            r.y1 = std::max(r.y1, g.y1);
        }
        return r;
    }
    std::unique_ptr<app::Font> font;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInTheRect) {
    const app::GlyphAtlas& atlas = font->Atlas(24);
    struct Case {
        TextAnchor anchor;
        int col, row;  // 0 left/top, 1 centre, 2 right/bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2},
                          {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::MiddleLeft, 0, 1}};
    for (const Case& c : cases) {
        const auto block = app::LayoutText(atlas, "Hello", 24, 300, 100, c.anchor, engine::Color::white);
        ASSERT_EQ(block.glyphs.size(), 5u);
        const Box b = Bounds(block);
        EXPECT_GE(b.x0, -1.0f);
        EXPECT_LE(b.x1, 301.0f);
        EXPECT_GE(b.y0, -8.0f);
        EXPECT_LE(b.y1, 101.0f);
        // In the 300 by 100 rect the middle is at 150, 50, which the centre cases below compare
        // with.
        const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
        if (c.col == 0) {
            EXPECT_LT(b.x0, 5.0f);
        }
        if (c.col == 1) {
            EXPECT_NEAR(cx, 150.0f, 4.0f);
        }
        if (c.col == 2) {
            EXPECT_GT(b.x1, 295.0f);
        }
        if (c.row == 0) {
            // Y grows upwards here: text in the top row ends near 100 and text in the bottom row
            // starts near 0.
            EXPECT_GT(b.y1, 85.0f);
        }
        if (c.row == 1) {
            EXPECT_NEAR(cy, 50.0f, 6.0f);
        }
        if (c.row == 2) {
            EXPECT_LT(b.y0, 10.0f);
        }
    }
}

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesWithinTheWidth) {
    const app::GlyphAtlas& atlas = font->Atlas(20);
    const auto block = app::LayoutText(atlas, "one two three four five six seven eight", 20, 120, 400,
                                       TextAnchor::UpperLeft, engine::Color::white);
    EXPECT_GE(block.lines, 3);
    EXPECT_LE(block.width, 120.5f);
    EXPECT_LE(Bounds(block).x1, 121.0f);
    // The text has no spaces and the rect no size, so the three lines come from the newlines
    // alone.
    const auto lines = app::LayoutText(atlas, "a\nb\nc", 20, 0, 0, TextAnchor::UpperLeft, engine::Color::white);
    EXPECT_EQ(lines.lines, 3);
}

TEST_F(TextLayoutTest, ColourTagsTintAndUnknownTagsStayText) {
    const app::GlyphAtlas& atlas = font->Atlas(16);
    const auto block = app::LayoutText(atlas, "a<color=#ff0000>b</color><b>c</b><nope>", 16, 0, 0, TextAnchor::UpperLeft,
                                       engine::Color(1, 1, 1, 0.5f));
    ASSERT_EQ(block.glyphs.size(), 9u);  // a, b, c and the six characters of "<nope>"
    // White has green 1 and the tag's red has green 0, so the green channel alone tells whether a
    // glyph is tinted. Glyph 2 is the c after the closing tag, back at 1.
    EXPECT_FLOAT_EQ(block.glyphs[1].color.g, 0.0f);
    EXPECT_FLOAT_EQ(block.glyphs[1].color.a, 0.5f);  // the tag keeps the text's alpha
    EXPECT_FLOAT_EQ(block.glyphs[2].color.g, 1.0f);
}

TEST_F(TextLayoutTest, TheAtlasScalesToTheAskedSize) {
    const app::GlyphAtlas& atlas = font->Atlas(40);
    // Both sizes use the atlas asked for at 40, so the layout must scale the baked glyphs to the
    // size it is given.
    const auto small = app::LayoutText(atlas, "Wide", 20, 0, 0, TextAnchor::UpperLeft, engine::Color::white);
    const auto big = app::LayoutText(atlas, "Wide", 40, 0, 0, TextAnchor::UpperLeft, engine::Color::white);
    EXPECT_NEAR(big.width, small.width * 2.0f, 0.5f);
    // Comparing addresses proves that it is the same atlas object, not an equal copy.
    EXPECT_EQ(&font->Atlas(40), &font->Atlas(41));  // nearby sizes share a baked atlas
}

}  // namespace
