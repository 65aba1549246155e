/*
 * Answers property reads from one map per kind of value, with a fixed fallback for names never
 * set.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

template <class Map, class T>
T Lookup(const Map& map, std::string_view key, T fallback) {
    // The maps are keyed by std::string, so the view is copied for the search.
    const auto it = map.find(std::string(key));
    return it == map.end() ? fallback : it->second;
}

}  // namespace

float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.0f); }
Color Material::GetColor(std::string_view property) const { return Lookup(colors_, property, Color::black); }
std::string Material::GetTexture(std::string_view property) const {
    return Lookup(textures_, property, std::string());
}
Vector2 Material::GetTextureOffset(std::string_view property) const { return Lookup(offsets_, property, Vector2::zero); }
Vector2 Material::GetTextureScale(std::string_view property) const { return Lookup(scales_, property, Vector2::one); }

// An offset or scale alone does not count as a property, while "_Color" is present from
// construction.
bool Material::HasProperty(std::string_view property) const {
    const std::string key(property);
    return floats_.count(key) || colors_.count(key) || textures_.count(key);
}

}  // namespace engine
