#pragma once
// Surface settings for the window's shaders: a shader name, the main colour and named floats, colours and
// textures (textures are asset names; the window loads them), with per-texture offset and scale.
//
// Names follow the engine's conventions: the main colour is "_Color", the main texture "_MainTex". A property
// never set answers 0, black, "" or an offset of 0 and scale of 1. Materials are shared by value semantics
// through std::shared_ptr; Renderer::material() gives an object its own copy, as the engine does.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name = "Default-Material";
    std::string shader = "Standard";
    int renderQueue = 2000;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::string texture) { textures_[std::string(property)] = std::move(texture); }
    std::string GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset) { offsets_[std::string(property)] = offset; }
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale) { scales_[std::string(property)] = scale; }
    Vector2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) > 0; }

    const std::unordered_map<std::string, float>& floats() const { return floats_; }
    const std::unordered_map<std::string, Color>& colors() const { return colors_; }
    const std::unordered_map<std::string, std::string>& textures() const { return textures_; }

private:
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Color> colors_{{"_Color", Color::white}};
    std::unordered_map<std::string, std::string> textures_;
    std::unordered_map<std::string, Vector2> offsets_;
    std::unordered_map<std::string, Vector2> scales_;
    std::unordered_set<std::string> keywords_;
};

}  // namespace engine
