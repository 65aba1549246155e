#pragma once
// One skin: the body and mask textures (asset names), set as the main and emission maps.
#include <string>

#include "engine/render/Material.h"

struct MaterialData {
    std::string bodyTexture;
    std::string maskTexture;

    void UpdateBodyMat(engine::Material& material) const { Set(material, bodyTexture); }
    void UpdateMaskMat(engine::Material& material) const { Set(material, maskTexture); }

private:
    static void Set(engine::Material& m, const std::string& texture) {
        m.SetTexture("_MainTex", texture);
        m.SetTexture("_EmissionMap", texture);
    }
};
