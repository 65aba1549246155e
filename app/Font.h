#pragma once
// A TrueType face through stb_truetype and its glyph atlases, one per pixel size (sizes are rounded, larger
// ones to steps of 4 and capped at 128, so an animated size does not bake a new atlas every frame; the layout
// scales glyphs to the exact size). Atlases hold Latin-1 and a few
// punctuation marks and arrows; other characters draw as '?'.
//
// FindDejaVu() finds the DejaVu face at run time: assets/fonts first, then the system font folder; when neither
// exists the caller logs and text does not draw.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, y down from the pen's baseline origin
    float u0, v0, u1, v1;
    float advance;
};

class GlyphAtlas {
public:
    int pixelSize = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width * height, one byte per pixel
    float ascent = 0, descent = 0, lineGap = 0;  // pixels, descent negative
    // Bumped when the bitmap changes, so the GL side knows to upload again.
    int version = 1;

    // The glyph for a code point (or '?'), placed with its pen at the origin.
    GlyphQuad Glyph(char32_t codepoint) const;
    float lineHeight() const { return ascent - descent + lineGap; }

private:
    friend class Font;
    struct Range {
        char32_t first;
        int count;
        int offset;  // into chars_
    };
    std::vector<Range> ranges_;
    std::vector<std::uint8_t> chars_;  // stbtt_packedchar array, kept opaque here
};

class Font {
public:
    // Null with a log line when the file is missing or is not a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    static std::optional<std::string> FindDejaVu(bool bold);
    ~Font();

    // The atlas for this size, baked on first use.
    const GlyphAtlas& Atlas(float pixelSize);
    static int RoundSize(float pixelSize);
    const std::string& path() const { return path_; }

private:
    Font() = default;
    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
    std::vector<std::uint8_t> data_;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace app
