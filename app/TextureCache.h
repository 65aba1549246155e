#pragma once
// GL textures for sprite and material textures, loaded once per name from the assets (PNG and whatever else
// stb_image reads). A name may omit its extension and may sit in "sprites/" or "textures/"; a name that
// finds no readable image is logged once and draws as plain white, so the colour still shows.
#include <string>
#include <unordered_map>

#include "app/GlHandle.h"

namespace app {

struct TextureInfo {
    GLuint id = 0;
    int width = 1;
    int height = 1;
    // Every pixel fully opaque: the UI may draw it without blending.
    bool opaque = true;
};

class TextureCache {
public:
    TextureCache();

    // The texture for an asset name, or white() when it cannot be loaded (an empty name is white too).
    const TextureInfo& Get(const std::string& name);
    const TextureInfo& white() const { return white_; }
    // A texture made from RGBA pixels, owned by the cache under `name` (replacing one of that name).
    const TextureInfo& Store(const std::string& name, int width, int height, const unsigned char* rgba);
    // An opaque texture a camera draws into, owned by the cache under `name`; made (or remade at a new size)
    // on demand, so sprites and raw images find it by that name.
    const TextureInfo& RenderTarget(const std::string& name, int width, int height);

private:
    struct Entry {
        gl::Handle handle;
        TextureInfo info;
    };
    gl::Handle whiteHandle_;
    TextureInfo white_;
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, bool> missing_;
};

}  // namespace app
