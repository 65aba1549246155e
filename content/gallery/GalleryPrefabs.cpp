// The gallery's figures: one prefab per description in assets/models/ ("Figure hero_classic", ...), a figure
// of rigid parts posed by its clip, and the stand's floor.
#include "content/gallery/GalleryPrefabs.h"

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::gallery {
namespace {

using namespace engine;

constexpr const char* kFigures[][3] = {
    {"hero_classic", "Hero: classic", "hero_walk"}, {"hero_stealth", "Hero: stealth", "hero_run"},
    {"hero_caped", "Hero: caped", "hero_fly"},      {"hero_armour", "Hero: armour", "hero_punch"},
    {"pedestrian_slim", "Pedestrian", "hero_walk"}, {"pedestrian_broad", "Pedestrian", "hero_idle"},
    {"pedestrian_short", "Pedestrian", "hero_climb"}, {"gang_member", "Gang member", "hero_punch"},
    {"police_officer", "Police", "hero_run"},       {"mech", "Mech", "hero_walk"},
};

void BuildFloor(GameObject& root) {
    AddPrimitiveMesh(root, PrimitiveType::Plane);
    root.transform().SetLocalScale({8.0f, 1.0f, 4.0f});
    auto m = std::make_shared<Material>();
    m->name = "GalleryFloor";
    m->SetColor({0.55f, 0.56f, 0.58f, 1.0f});
    root.GetComponent<MeshRenderer>()->SetSharedMaterial(m);
    root.GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
}

const bool registered = [] {
    for (const auto& f : kFigures) {
        const std::string model = f[0];
        ContentRegistry::AddPrefab({"Figure " + model, [model](GameObject& root) {
                                        BuildFigure(root, FigureModel::Load("models/" + model));
                                        root.AddComponent<FigurePose>();
                                    }});
    }
    ContentRegistry::AddPrefab({"GalleryFloor", BuildFloor});
    return true;
}();

}  // namespace

const std::vector<GalleryItem>& GalleryItems() {
    static const std::vector<GalleryItem> items = [] {
        std::vector<GalleryItem> out;
        for (const auto& f : kFigures) out.push_back({std::string("Figure ") + f[0], f[1], f[2]});
        out.push_back({"ParkedCar", "Saloon", ""});
        out.push_back({"ParkedTaxi", "Taxi", ""});
        return out;
    }();
    return items;
}

}  // namespace content::gallery
