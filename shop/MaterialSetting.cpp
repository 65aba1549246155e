/*
 * Changes skins by writing into three shared materials, so renderers that Dress has covered follow
 * every later change without being dressed again. Body and mask take textures from the same
 * MaterialData; the bike's default and indexed skins are colours. The equipped indices are what
 * the SetPrevious methods return to, and -1 there stands for the default.
 */
#include "shop/MaterialSetting.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace {
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }
void Refuse(const char* what, int index) {
    engine::Debug::LogWarning(std::string("[shop] ") + what + " index " + std::to_string(index) +
                              " is not in the skin lists; nothing applied");
}
}  // namespace

void MaterialSetting::Apply(const MaterialData& data) {
    if (bodyMatToChange) data.UpdateBodyMat(*bodyMatToChange);
    if (maskMatToChange) data.UpdateMaskMat(*maskMatToChange);
}

void MaterialSetting::SetDefaultSkin() { Apply(defaulSkinData); }

void MaterialSetting::SetDefaultBikeSkin() {
    if (bikeMatToChange && !bikes.empty()) bikeMatToChange->SetColor(bikes.front());
}

// The index is remembered only after the range check, so a refused one never replaces the equipped
// skin. With remember false the change is a preview.
void MaterialSetting::UpdateMaterialByIndex(int index, bool remember) {
    if (!InRange(index, matData.size())) return Refuse("skin", index);
    Apply(matData[static_cast<std::size_t>(index)]);
    if (remember) equippedSkinIndex = index;
}

void MaterialSetting::UpdateBikeMaterialByIndex(int index, bool remember) {
    // The index must fit both bike lists: with 5 entries in bikeMatData and 3 colours, index 3 is
    // refused.
    if (!InRange(index, bikeMatData.size()) || !InRange(index, bikes.size())) return Refuse("bike skin", index);
    if (bikeMatToChange) bikeMatToChange->SetColor(bikes[static_cast<std::size_t>(index)]);
    if (remember) equippedBikeSkinIndex = index;
}

void MaterialSetting::SetPreviousEquippedSkin() {
    // -1 is tested before the range check, which would otherwise log it as a bad index instead of
    // giving the default skin.
    if (equippedSkinIndex == -1) return SetDefaultSkin();
    if (!InRange(equippedSkinIndex, matData.size())) return Refuse("skin", equippedSkinIndex);
    Apply(matData[static_cast<std::size_t>(equippedSkinIndex)]);
}

void MaterialSetting::SetBikePreviousEquippedSkin() {
    if (equippedBikeSkinIndex == -1) return SetDefaultBikeSkin();
    if (!InRange(equippedBikeSkinIndex, bikeMatData.size())) return Refuse("bike skin", equippedBikeSkinIndex);
    if (bikeMatToChange)
        bikeMatToChange->SetTexture("_MainTex", bikeMatData[static_cast<std::size_t>(equippedBikeSkinIndex)].bodyTexture);
}

void MaterialSetting::Dress(const SkinRenderers& renderers) const {
    auto wear = [](const std::vector<engine::Ref<engine::MeshRenderer>>& list,
                   const std::shared_ptr<engine::Material>& material) {
        if (!material) return;
        for (const auto& r : list)
            if (r) r->SetSharedMaterial(material);
    };
    wear(renderers.body, bodyMatToChange);
    wear(renderers.mask, maskMatToChange);
    wear(renderers.bike, bikeMatToChange);
}
