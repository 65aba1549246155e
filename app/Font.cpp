/*
 * Loads a TrueType face and bakes its glyphs into one coverage bitmap per rounded size. Load keeps
 * the file's bytes in the Font, Atlas packs a fixed set of characters on the first request for a
 * size and keeps the result, and Glyph looks up a character's quad in that atlas. The ranges and
 * offsets recorded while packing are what Glyph uses to find its entry, so the two must agree on
 * the order of the table.
 */
#include "app/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace app {

namespace {

struct CharRange {
    char32_t first;
    int count;
};
constexpr CharRange kRanges[] = {
    {0x20, 0x5F},    // ASCII
    {0xA0, 0x60},    // Latin-1
    {0x2010, 0x18},  // dashes, quotes, bullet, ellipsis
    {0x20AC, 1},     // euro
    {0x2190, 6},     // arrows
    {0x2713, 2},     // check marks
};

}  // namespace

// The stb info structure points into data_ and does not copy it, so the bytes must stay in place
// as long as the Face is used.
struct Font::Face {
    stbtt_fontinfo info;
};

Font::~Font() = default;

std::optional<std::string> Font::FindDejaVu(bool bold) {
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::filesystem::path bundled = std::filesystem::path(engine::Resources::assetRoot()) / "fonts" / file;
    std::error_code ec;
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled.string();
    const std::string system = "/usr/share/fonts/truetype/dejavu/" + file;
    if (std::filesystem::is_regular_file(system, ec)) return system;
    return std::nullopt;
}

std::unique_ptr<Font> Font::Load(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes || bytes->empty()) {
        engine::Debug::LogError("[ui] cannot read the font " + path + "; text will not draw");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->data_ = std::move(*bytes);
    font->face_ = std::make_unique<Face>();
    font->path_ = path;
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->face_->info, font->data_.data(), offset)) {
        engine::Debug::LogError("[ui] " + path + " is not a TrueType font; text will not draw");
        return nullptr;
    }
    return font;
}

int Font::RoundSize(float pixelSize) {
    int s = static_cast<int>(std::lround(std::clamp(pixelSize, 4.0f, 128.0f)));
    // Rounds to the nearest multiple of 4 above 32: 33 gives 32, 34 gives 36 and 45 gives 44.
    if (s > 32) s = (s + 2) / 4 * 4;
    return s;
}

const GlyphAtlas& Font::Atlas(float pixelSize) {
    const int size = RoundSize(pixelSize);
    // Slots are filled once and not replaced, so a returned reference stays valid as long as the
    // Font.
    auto& slot = atlases_[size];
    if (slot) return *slot;
    auto atlas = std::make_unique<GlyphAtlas>();
    atlas->pixelSize = size;
    int glyphs = 0;
    for (const CharRange& r : kRanges) glyphs += r.count;
    atlas->chars_.resize(sizeof(stbtt_packedchar) * static_cast<std::size_t>(glyphs));
    auto* chars = reinterpret_cast<stbtt_packedchar*>(atlas->chars_.data());
    // A square that holds every glyph with room to spare; doubled until the pack fits.
    int side = 64;
    while (side * side < glyphs * size * size && side < 4096) side *= 2;
    // The table holds 224 characters. At size 16 they need at most about 224 * 256 = 57344 pixels,
    // so the first try is 256 a side. Each try starts again with a cleared bitmap and an empty
    // range list.
    for (;; side *= 2) {
        atlas->width = atlas->height = side;
        atlas->coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        atlas->ranges_.clear();
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, atlas->coverage.data(), side, side, 0, 1, nullptr)) break;
        bool ok = true;
        int offset = 0;
        for (const CharRange& r : kRanges) {
            ok = ok && stbtt_PackFontRange(&pc, data_.data(), 0, STBTT_POINT_SIZE(static_cast<float>(size)),
                                           static_cast<int>(r.first), r.count, chars + offset) != 0;
            // Recorded even after a failed range, so the offsets stay in step with the table when
            // the last try at 4096 is kept as it is.
            atlas->ranges_.push_back({r.first, r.count, offset});
            offset += r.count;
        }
        stbtt_PackEnd(&pc);
        if (ok || side >= 4096) break;
    }
    // Uses the same em-based scale as STBTT_POINT_SIZE above, so the line metrics match the packed
    // glyphs.
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    atlas->ascent = static_cast<float>(ascent) * scale;
    atlas->descent = static_cast<float>(descent) * scale;
    atlas->lineGap = static_cast<float>(gap) * scale;
    slot = std::move(atlas);
    return *slot;
}

GlyphQuad GlyphAtlas::Glyph(char32_t cp) const {
    const auto* chars = reinterpret_cast<const stbtt_packedchar*>(chars_.data());
    int index = -1;
    for (const Range& r : ranges_)
        if (cp >= r.first && cp < r.first + static_cast<char32_t>(r.count)) index = r.offset + static_cast<int>(cp - r.first);
    // The first range starts at 0x20 with offset 0, so '?' is entry 0x3F - 0x20 = 31.
    if (index < 0) index = static_cast<int>('?' - 0x20);
    if (chars_.empty()) return {};
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(chars, width, height, index, &x, &y, &q, 0);
    // The pen started at 0, so x now holds the advance.
    return {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
}

}  // namespace app
