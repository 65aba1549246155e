/*
 * Collects a frame's UI as triangles on the CPU and draws them in one go. Begin empties the lists;
 * AddCanvases, AddRect and AddText then append vertices and pieces, each item on a layer above the
 * one before. End asks PlanUi for the order, copies the vertices into it with their depth filled
 * in, uploads them and issues the opaque draws before the blended ones. Calls must keep that
 * order, and a GL context must be current from construction on.
 */
#include "app/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/Font.h"
#include "app/GlHandle.h"
#include "app/Shaders.h"
#include "app/TextLayout.h"
#include "app/TextureCache.h"
#include "app/UiBatches.h"
#include "app/UiGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace app {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Nine tightly packed floats: the attribute offsets set in Impl's constructor depend on this
// order.
struct UiVertex {
    float x, y, z, u, v, r, g, b, a;
};

// The values double as indices into Impl::programs, so that array must list its programs in the
// same order as these constants.
enum class Fill { Flat = shaders::kUiFlat, Picture = shaders::kUiPicture, Glyph = shaders::kUiGlyph };

// Maps rect-local units onto an item's screen parallelogram.
struct Basis {
    // `ex` and `ey` are the screen steps for one local unit: images use the unit square, text uses
    // the rect's canvas units.
    Vector2 origin, ex, ey;
    Vector2 At(float x, float y) const { return {origin.x + ex.x * x + ey.x * y, origin.y + ex.y * x + ey.y * y}; }
};

}  // namespace

struct UiRenderer::Impl {
    // Held by reference, so the cache must outlive the renderer.
    TextureCache& textures;
    gl::Handle programs[shaders::kUiFills] = {
        gl::MakeProgram("ui", shaders::kUiVertex, shaders::UiFragment(shaders::kUiFlat).c_str()),
        gl::MakeProgram("ui picture", shaders::kUiVertex, shaders::UiFragment(shaders::kUiPicture).c_str()),
        gl::MakeProgram("ui text", shaders::kUiVertex, shaders::UiFragment(shaders::kUiGlyph).c_str())};
    gl::Handle vao = gl::MakeVertexArray();
    gl::Handle vbo = gl::MakeBuffer();
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    struct AtlasTexture {
        gl::Handle handle;
        int version = 0;
    };
    // Keyed by address: an atlas has to stay where it is for its texture to be found again.
    std::map<const GlyphAtlas*, AtlasTexture> atlasTextures;
    std::vector<UiVertex> vertices;
    std::vector<UiPiece> pieces;
    std::vector<UiVertex> upload;  // vertices in the plan's order, kept between frames
    // Raised before an item is added, so the first item of a frame sits on layer 1.
    int layer = 0;                 // of the item being added
    int width = 1, height = 1;

    explicit Impl(TextureCache& t) : textures(t) {
        if (auto path = Font::FindDejaVu(false)) {
            regular = Font::Load(*path);
            if (regular) engine::Debug::Log("[ui] text font: " + *path);
        } else {
            engine::Debug::LogError(
                "[ui] the DejaVu font is not in assets/fonts nor in /usr/share/fonts/truetype/dejavu; text will not "
                "draw (install fonts-dejavu-core)");
        }
        if (auto path = Font::FindDejaVu(true)) bold = Font::Load(*path);
        // The vertex array records these pointers together with the buffer bound now, which is why
        // End doesn't set them again. Position starts at byte 0, uv at 12 and colour at 20, with a
        // stride of 36.
        glBindVertexArray(vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, vbo.get());
        const GLsizei stride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
        glBindVertexArray(0);
    }

    GLuint AtlasTextureFor(const GlyphAtlas& atlas) {
        AtlasTexture& t = atlasTextures[&atlas];
        if (!t.handle) t.handle = gl::MakeTexture();
        // Uploads again only when the atlas's version has moved. A new entry starts at 0, so an
        // atlas must carry another version to be uploaded at all.
        if (t.version != atlas.version) {
            glBindTexture(GL_TEXTURE_2D, t.handle.get());
            // Rows are one byte per texel. With the default alignment of 4, an atlas whose width
            // isn't a multiple of 4 would be read with padding that isn't there and come out
            // sheared.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         atlas.coverage.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            t.version = atlas.version;
        }
        return t.handle.get();
    }

    // Starts a piece of the current layer: the plan merges pieces into draws.
    void Use(Fill fill, GLuint texture, GLuint atlas, bool clipped, const engine::Rect& clip, bool opaque) {
        UiPiece p;
        p.run.fill = static_cast<int>(fill);
        p.run.texture = texture;
        p.run.atlas = atlas;
        p.run.clipped = clipped;
        p.run.clip = clip;
        // An index into `vertices` as built; the plan's draws get their own `first` in upload
        // order.
        p.run.first = static_cast<int>(vertices.size());
        p.opaque = opaque;
        p.layer = layer;
        pieces.push_back(p);
    }

    // Counts the vertex on the newest piece, so Use must come first. Depth stays 0 until End knows
    // how many layers the frame has.
    void Vertex(Vector2 p, float u, float v, const Color& c) {
        vertices.push_back({p.x, p.y, 0.0f, u, v, c.r, c.g, c.b, c.a});
        ++pieces.back().run.count;
    }

    void Quad(Vector2 bl, Vector2 tl, Vector2 tr, Vector2 br, float u0, float v0, float u1, float v1, const Color& c) {
        Vertex(bl, u0, v0, c);
        Vertex(tl, u0, v1, c);
        Vertex(tr, u1, v1, c);
        Vertex(bl, u0, v0, c);
        Vertex(tr, u1, v1, c);
        Vertex(br, u1, v0, c);
    }

    // Builds one piece from three of the item's corners: 0 is the origin, 3 the end of the bottom
    // edge and 1 the end of the left edge. The fourth is implied, so the shape is always a
    // parallelogram.
    void Image(const engine::ui::UiDrawItem& item) {
        const std::string& name = item.kind == engine::ui::UiDrawKind::RawImage ? item.texture : item.sprite;
        const TextureInfo& tex = textures.Get(name);
        // Glyph edges and see-through pictures need blending; a solid colour or picture does not.
        const bool opaque = item.color.a >= 1.0f && (name.empty() || tex.opaque);
        if (name.empty())
            Use(Fill::Flat, 0, 0, item.clipped, item.clipRect, opaque);
        else
            Use(Fill::Picture, tex.id, 0, item.clipped, item.clipRect, opaque);
        Vector2 c0(item.corners[0].x, item.corners[0].y), c1(item.corners[1].x, item.corners[1].y),
            c3(item.corners[3].x, item.corners[3].y);
        Vector2 ex(c3.x - c0.x, c3.y - c0.y), ey(c1.x - c0.x, c1.y - c0.y);
        // Shrinks the longer side and centres the result. A 200 by 100 pixel rect with a square
        // texture gives k = 0.5: the origin moves 50 pixels along `ex`, which is cut to 100. The
        // fill below then applies to the fitted picture, not the whole rect.
        if (item.preserveAspect && !name.empty() && tex.width > 0 && tex.height > 0) {
            const float w = std::hypot(ex.x, ex.y), h = std::hypot(ey.x, ey.y);
            const float want = static_cast<float>(tex.width) / static_cast<float>(tex.height);
            if (w > 0 && h > 0) {
                if (w / h > want) {
                    const float k = want * h / w;
                    c0 = {c0.x + ex.x * (1 - k) * 0.5f, c0.y + ex.y * (1 - k) * 0.5f};
                    ex = {ex.x * k, ex.y * k};
                } else {
                    const float k = w / want / h;
                    c0 = {c0.x + ey.x * (1 - k) * 0.5f, c0.y + ey.y * (1 - k) * 0.5f};
                    ey = {ey.x * k, ey.y * k};
                }
            }
        }
        const Basis basis{c0, ex, ey};
        const auto tris = item.kind == engine::ui::UiDrawKind::Image
                              ? FillTriangles(item.imageType, item.fillMethod, item.fillAmount, item.fillOrigin,
                                              item.fillClockwise)
                              : FillTriangles(engine::ui::ImageType::Simple, {}, 1.0f, 0, true);
        // The unit-square point serves as the uv too, so a partial fill cuts the picture instead
        // of squeezing it. A fill of 0 adds no vertices, and PlanUi skips the empty piece.
        for (const Vector2& p : tris) Vertex(basis.At(p.x, p.y), p.x, p.y, item.color);
    }

    // Bold text falls back to the regular face when the bold one didn't load. The result may be
    // null, and Impl keeps ownership.
    Font* FontFor(engine::ui::FontStyle style) {
        const bool wantBold = style == engine::ui::FontStyle::Bold || style == engine::ui::FontStyle::BoldAndItalic;
        return wantBold && bold ? bold.get() : regular.get();
    }

    // Adds one pass of a laid-out text as its own blended piece. `override` replaces the glyphs'
    // colours but is still scaled by each glyph's alpha. Slanting moves only the top edge: at 0.2
    // a glyph 20 units tall leans 4 units to the right.
    void Glyphs(const TextBlock& block, const Basis& basis, GLuint atlas, float slant, const Vector2& offset,
                const Color* override, bool clipped, const engine::Rect& clip) {
        Use(Fill::Glyph, 0, atlas, clipped, clip, false);
        for (const PlacedGlyph& g : block.glyphs) {
            const float s0 = 0.0f, s1 = slant * (g.y1 - g.y0);
            const Color c = override ? Color(override->r, override->g, override->b, override->a * g.color.a) : g.color;
            const float x0 = g.x0 + offset.x, x1 = g.x1 + offset.x, y0 = g.y0 + offset.y, y1 = g.y1 + offset.y;
            Quad(basis.At(x0 + s0, y0), basis.At(x0 + s1, y1), basis.At(x1 + s1, y1), basis.At(x1 + s0, y0), g.u0, g.v0,
                 g.u1, g.v1, c);
        }
    }

    // Lays the text out in canvas units and lets the basis scale it to the screen, so line breaks
    // don't depend on the resolution, while the atlas is picked by on-screen size.
    void Text(const engine::ui::UiDrawItem& item) {
        Font* font = FontFor(item.fontStyle);
        if (!font || item.text.empty() || item.fontSize <= 0) return;
        // Canvas units of the rect, and how many screen pixels one of them covers.
        float rw = 0.0f, rh = 0.0f;
        if (item.object)
            if (auto* rt = dynamic_cast<const engine::ui::RectTransform*>(&item.object->transform())) {
                rw = rt->rect().width;
                rh = rt->rect().height;
            }
        const Vector2 c0(item.corners[0].x, item.corners[0].y);
        const Vector2 ex(item.corners[3].x - c0.x, item.corners[3].y - c0.y);
        const Vector2 ey(item.corners[1].x - c0.x, item.corners[1].y - c0.y);
        const float wPx = std::hypot(ex.x, ex.y), hPx = std::hypot(ey.x, ey.y);
        // Without a usable rect, screen pixels stand in for canvas units and the scale becomes 1.
        if (rw <= 0.0f || rh <= 0.0f) {
            rw = wPx;
            rh = hPx;
        }
        // A rect 200 units wide that covers 400 pixels gives 2, so font size 14 asks for a
        // 28-pixel atlas while the layout still works with 14. Only the width counts here.
        const float scale = rw > 0.0f ? wPx / rw : 1.0f;
        Basis basis{c0, rw > 0 ? Vector2(ex.x / rw, ex.y / rw) : Vector2(1, 0), rh > 0 ? Vector2(ey.x / rh, ey.y / rh) : Vector2(0, 1)};
        const GlyphAtlas& atlas = font->Atlas(static_cast<float>(item.fontSize) * scale);
        const TextBlock block =
            LayoutText(atlas, item.text, static_cast<float>(item.fontSize), rw, rh, item.alignment, item.color);
        const GLuint tex = AtlasTextureFor(atlas);
        const bool italic = item.fontStyle == engine::ui::FontStyle::Italic || item.fontStyle == engine::ui::FontStyle::BoldAndItalic;
        const float slant = italic ? 0.2f : 0.0f;
        if (item.shadow || item.outline) {
            const Color ec = Color(item.effectColor.r, item.effectColor.g, item.effectColor.b, item.effectColor.a * item.color.a);
            const Vector2 d = item.effectDistance;
            std::vector<Vector2> offsets{d};
            // An outline replaces the single shadow copy with four diagonal ones. They are added
            // before the text itself, so blending in order leaves the text on top.
            if (item.outline) offsets = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
            for (const Vector2& o : offsets) Glyphs(block, basis, tex, slant, o, &ec, item.clipped, item.clipRect);
        }
        Glyphs(block, basis, tex, slant, {0, 0}, nullptr, item.clipped, item.clipRect);
    }
};

UiRenderer::UiRenderer(TextureCache& textures) : impl_(std::make_unique<Impl>(textures)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
UiRenderer::~UiRenderer() = default;

// Tells only of the regular face, the one AddText relies on.
bool UiRenderer::hasFont() const { return impl_->regular != nullptr; }

// Clearing keeps the vectors' memory for the next frame. The size is held to at least 1 by 1.
void UiRenderer::Begin(int width, int height) {
    impl_->width = std::max(1, width);
    impl_->height = std::max(1, height);
    impl_->vertices.clear();
    impl_->pieces.clear();
    impl_->layer = 0;
}

void UiRenderer::AddCanvases(const std::vector<engine::ui::UiCanvasDraw>& canvases, RenderStats& stats) {
    std::vector<const engine::ui::UiCanvasDraw*> ordered;
    for (const auto& c : canvases) ordered.push_back(&c);
    // The sort is stable, so canvases with equal sortingOrder keep the order they were passed in.
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (const auto* canvas : ordered)
        for (const engine::ui::UiDrawItem& item : canvas->items) {
            ++stats.uiItems;
            // Each item takes a layer of its own, even one that ends up drawing nothing; the
            // passes of one text share theirs.
            impl_->layer++;
            if (item.kind == engine::ui::UiDrawKind::Text)
                impl_->Text(item);
            else
                impl_->Image(item);
        }
}

void UiRenderer::AddRect(const engine::Rect& r, const Color& color) {
    impl_->layer++;
    impl_->Use(Fill::Flat, 0, 0, false, {}, color.a >= 1.0f);
    impl_->Quad({r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, 0, 0, 1, 1,
                color);
}

void UiRenderer::AddText(std::string_view text, float x, float y, float pixelSize, const Color& color) {
    Font* font = impl_->regular.get();
    if (!font) return;
    const GlyphAtlas& atlas = font->Atlas(pixelSize);
    impl_->layer++;
    const TextBlock block =
        LayoutText(atlas, text, pixelSize, 0.0f, 0.0f, engine::ui::TextAnchor::UpperLeft, color, false);
    // The identity basis makes one layout unit one screen pixel.
    impl_->Glyphs(block, Basis{{x, y}, {1, 0}, {0, 1}}, impl_->AtlasTextureFor(atlas), 0.0f, {0, 0}, nullptr, false, {});
}

void UiRenderer::End(RenderStats& stats) {
    Impl& s = *impl_;
    // Returns before touching GL state, viewport included, when there is nothing to draw.
    if (s.vertices.empty()) return;
    for (const gl::Handle& program : s.programs)
        if (!program) return;
    const UiPlan plan = PlanUi(s.pieces);
    s.upload.clear();
    // The copy must follow plan.pieces exactly, since the draws' `first` values count vertices in
    // that order.
    for (int index : plan.pieces) {
        const UiPiece& p = s.pieces[static_cast<std::size_t>(index)];
        const float z = UiDepth(p.layer, plan.layers);
        for (int i = 0; i < p.run.count; ++i) {
            UiVertex v = s.vertices[static_cast<std::size_t>(p.run.first + i)];
            v.z = z;
            s.upload.push_back(v);
        }
    }
    glViewport(0, 0, s.width, s.height);
    glDisable(GL_CULL_FACE);
    // glClear respects the scissor box, so a leftover one would leave old depth outside it.
    glDisable(GL_SCISSOR_TEST);
    // The scene's depth means nothing to the UI: opaque pieces write their own.
    const bool anyOpaque = !plan.opaqueDraws.empty();
    if (anyOpaque) {
        // Depth writes must be on before the clear, or glClear leaves the depth buffer as it was.
        // The scene's depth is lost here, so the scene has to be drawn already.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // glUniform calls act on the program in use, so each one is bound in turn to receive its
    // values.
    for (const gl::Handle& program : s.programs) {
        glUseProgram(program.get());
        glUniform2f(glGetUniformLocation(program.get(), "uScreen"), static_cast<float>(s.width), static_cast<float>(s.height));
        glUniform1i(glGetUniformLocation(program.get(), "uTexture"), 0);
    }
    // Matches no fill, so the first draw always binds its program.
    int used = -1;
    glBindVertexArray(s.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.upload.size() * sizeof(UiVertex)), s.upload.data(),
                 GL_STREAM_DRAW);
    auto draw = [&](const UiRun& b) {
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(b.clip.width))),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(b.clip.height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (b.fill != used) {
            used = b.fill;
            glUseProgram(s.programs[used].get());
        }
        glActiveTexture(GL_TEXTURE0);
        const GLuint texture = b.fill == shaders::kUiGlyph ? b.atlas : b.texture;
        // Flat pieces carry texture 0 and sample the white texture.
        glBindTexture(GL_TEXTURE_2D, texture ? texture : s.textures.white().id);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
        ++stats.drawCalls;
    };
    glDisable(GL_BLEND);
    for (const UiRun& b : plan.opaqueDraws) draw(b);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up as coverage: 0.5 over an opaque 1 stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A text's outline and face share one depth. If blended pieces wrote it, GL_LESS would reject
    // the face wherever its outline had been drawn.
    glDepthMask(GL_FALSE);
    for (const UiRun& b : plan.blendedDraws) draw(b);
    // Turned back on so that later depth clears and draws take effect. Blending is left enabled.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace app
