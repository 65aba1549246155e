#pragma once
// The one skin setter on the shop object: it writes the materials the preview and the playing hero (and bike)
// share, so a skin shown in the shop is on both. An index outside `matData`, or outside `bikeMatData` or
// `bikes` for the bike, is logged and changes nothing.
//
// Choice: the renderers that wear the skins are handed over with Dress (the suit parts take the body material,
// the head parts the mask material, a bike's shell the bike material); the materials start in the default skin
// and the default bike colour, so a hero dressed before any skin is chosen looks as he always did.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "shop/MaterialData.h"

namespace engine {
class MeshRenderer;
}

// The renderers of one hero (or bike) that wear the shared skin materials.
struct SkinRenderers {
    std::vector<engine::Ref<engine::MeshRenderer>> body, mask, bike;
};

class MaterialSetting : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Material> bodyMatToChange, maskMatToChange, bikeMatToChange;
    MaterialData defaulSkinData, defaulBikeSkinData;
    std::vector<MaterialData> matData, bikeMatData;
    std::vector<engine::Color> bikes;
    int equippedSkinIndex = -1;
    int equippedBikeSkinIndex = -1;
    // Set by the testing switchboard; the setter itself does not read it.
    bool testing = false;

    void SetDefaultSkin();
    void SetDefaultBikeSkin();
    void UpdateMaterialByIndex(int index, bool remember);
    void UpdateBikeMaterialByIndex(int index, bool remember);
    void SetPreviousEquippedSkin();
    void SetBikePreviousEquippedSkin();
    void SetEquippedSkinIndex(int i) { equippedSkinIndex = i; }
    void SetEquippedBikeSkinIndex(int i) { equippedBikeSkinIndex = i; }
    // Puts the shared materials on these renderers (a missing material leaves its renderers as they are).
    void Dress(const SkinRenderers& renderers) const;

private:
    void Apply(const MaterialData& data);
};
