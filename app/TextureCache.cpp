/*
 * Keeps GL textures by name, whether loaded from image assets, supplied as pixels or allocated as
 * render targets. Get looks in the cache first, then on disk, and falls back to a shared one-pixel
 * white texture, so callers always receive something to bind. Names that failed are remembered
 * apart from the stored textures.
 */
#include "app/TextureCache.h"

#include <cstddef>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace app {

namespace {

// Rows are read as tightly packed. The mipmaps are required: with this minifying filter a texture
// lacking its smaller levels is incomplete and does not sample properly.
void Upload(GLuint id, int w, int h, const unsigned char* rgba) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

TextureCache::TextureCache() : whiteHandle_(gl::MakeTexture()) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    Upload(whiteHandle_.get(), 1, 1, pixel);
    white_ = {whiteHandle_.get(), 1, 1};
}

// A known name keeps its GL texture, so ids handed out earlier show the new pixels. `rgba` must
// hold width * height * 4 bytes.
const TextureInfo& TextureCache::Store(const std::string& name, int width, int height, const unsigned char* rgba) {
    Entry& e = textures_[name];
    if (!e.handle) e.handle = gl::MakeTexture();
    Upload(e.handle.get(), width, height, rgba);
    bool opaque = true;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Alpha is every fourth byte (3, 7, 11...); the scan stops at the first that is not 255.
    for (std::size_t i = 0; i < pixels && opaque; ++i) opaque = rgba[i * 4 + 3] == 255;
    e.info = {e.handle.get(), width, height, opaque};
    return e.info;
}

const TextureInfo& TextureCache::RenderTarget(const std::string& name, int width, int height) {
    Entry& e = textures_[name];
    // At an unchanged size the contents survive; otherwise the storage is reallocated under the
    // same id and its pixels are undefined until drawn.
    if (e.handle && e.info.width == width && e.info.height == height) return e.info;
    if (!e.handle) e.handle = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, e.handle.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    missing_.erase(name);
    e.info = {e.handle.get(), width, height, true};
    return e.info;
}

const TextureInfo& TextureCache::Get(const std::string& name) {
    if (name.empty()) return white_;
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.info;
    // Spares a failed name the repeated search and log line.
    if (missing_.count(name)) return white_;
    std::optional<std::string> path;
    // The bare name is tried first, and the first folder that has it wins.
    for (const char* folder : {"", "sprites/", "textures/"}) {
        const std::string candidate = folder + name;
        // Resources logs each miss; only the last one is worth a line of our own.
        path = engine::Resources::AssetPath(candidate);
        if (path) break;
    }
    if (path) {
        int w = 0, h = 0, n = 0;
        // Bottom row first, so uv (0, 0) is the bottom left as meshes and the UI expect.
        stbi_set_flip_vertically_on_load(1);
        // The 4 forces RGBA whatever the file holds, as Store expects; n only reports the file's
        // own channel count.
        if (unsigned char* pixels = stbi_load(path->c_str(), &w, &h, &n, 4)) {
            const TextureInfo& info = Store(name, w, h, pixels);
            // Store has already passed the pixels to GL, and info refers to the cache entry, not
            // to this buffer.
            stbi_image_free(pixels);
            return info;
        }
        engine::Debug::LogWarning("[render] cannot read the image " + *path + " (" + stbi_failure_reason() +
                                  "); drawing it white");
    } else {
        engine::Debug::LogWarning("[render] no image asset named '" + name + "'; drawing it white");
    }
    // Reached by both failures; the name stays white until Store or RenderTarget supplies it.
    missing_[name] = true;
    return white_;
}

}  // namespace app
