#pragma once
// Layers 0-31 with names, as project settings: the built-in names are fixed ("Default", "TransparentFX",
// "Ignore Raycast", "Water", "UI"), the game names the rest with SetLayerName before it looks them up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or outside 0-31.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a user layer (8-31 by convention). Logged and ignored outside 0-31.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
