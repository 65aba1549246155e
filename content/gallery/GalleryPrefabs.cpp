// The gallery's figures: one prefab per description in assets/models/ ("Figure hero_classic", ...), a figure
// of rigid parts posed by its clip, the bodies of the vehicle shapes shown without their behaviour, and the
// stand's floor.
#include "content/gallery/GalleryPrefabs.h"

#include <memory>
#include <utility>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"

namespace content::gallery {
namespace {

using namespace engine;

// Each row holds the model description's name, the stand's label and the pose clip. Prefab
// registration and GalleryItems both read this table, so a new row gives a prefab as well as a
// stand, and the row order is the order of the stands.
constexpr const char* kFigures[][3] = {
    {"hero_classic", "Hero: classic", "hero_walk"}, {"hero_stealth", "Hero: stealth", "hero_run"},
    {"hero_caped", "Hero: caped", "hero_fly"},      {"hero_armour", "Hero: armour", "hero_punch"},
    {"pedestrian_slim", "Pedestrian", "hero_walk"}, {"pedestrian_broad", "Pedestrian", "hero_idle"},
    {"pedestrian_short", "Pedestrian", "hero_climb"}, {"gang_member", "Gang member", "hero_punch"},
    {"police_officer", "Police", "hero_run"},       {"mech", "Mech", "mech_walk"},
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

// A vehicle body on static tyres (named so the render stats count them), for shapes the gallery shows
// without the vehicle's behaviour.
struct BodyOnTyres {
    VehicleLook look;
    float wheelRadius;
    int axles;  // 0 none, 1 a bike's two wheels in line, 2 a car's four
};

// Builds the body first, then puts tyres at the corners worked out from the body's size, all
// children of the root and sharing one material. With axles at 0 the loop skips every corner, so
// an aircraft gets its body alone.
void BuildBodyOnTyres(GameObject& root, const BodyOnTyres& v) {
    BuildVehicleBody(root, v.look);
    auto tyres = std::make_shared<Material>();
    tyres->name = "Tyre";
    tyres->SetColor({0.08f, 0.08f, 0.08f, 1.0f});
    // A half width of zero puts a bike's tyres on its centre line. The police body, 1.9 wide and
    // 4.4 long, gets x at plus or minus 0.85 and z at plus or minus 1.4; the bike, 2.1 long, gets
    // z at plus or minus 0.7.
    const float halfW = v.axles == 1 ? 0.0f : v.look.size.x * 0.5f - 0.1f;
    const float axleZ = v.look.size.z * 0.5f - (v.axles == 1 ? 0.35f : 0.8f);
    for (const float z : {axleZ, -axleZ})
        for (const float x : {-halfW, halfW}) {
            if (v.axles == 0 || (v.axles == 1 && x > 0.0f)) continue;
            GameObject* tyre = CreatePrimitive(PrimitiveType::Cylinder, "Tyre", &root.transform());
            // The centre sits one wheel radius up, so the tyre's lowest point touches the root's
            // ground plane.
            tyre->transform().SetLocalPosition({x, v.wheelRadius, z});
            tyre->transform().SetLocalScale({v.wheelRadius * 2.0f, v.axles == 1 ? 0.07f : 0.12f, v.wheelRadius * 2.0f});
            // Quarter turn about Z lays the cylinder's own Y axis across the vehicle, which is why
            // the scale above has the tyre's width in y and its diameter in x and z.
            tyre->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
            tyre->GetComponent<MeshRenderer>()->SetSharedMaterial(tyres);
        }
}

constexpr float kWheel = 0.36f;
// The names must match the "Vehicle ..." entries in GalleryItems, which place these prefabs by
// name. The last two values of a row are the wheel radius and the axle code.
const std::pair<const char*, BodyOnTyres> kBodies[] = {
    {"Vehicle police", {{VehicleShape::Police, {0.08f, 0.1f, 0.2f, 1.0f}, {1.9f, 0.9f, 4.4f}, 0.6f, kWheel + 0.65f}, kWheel, 2}},
    {"Vehicle bike", {{VehicleShape::Bike, {0.75f, 0.1f, 0.1f, 1.0f}, {0.4f, 0.6f, 2.1f}, 0.3f, 0.75f}, 0.33f, 1}},
    {"Vehicle flying car",
     {{VehicleShape::FlyingCar, {0.1f, 0.65f, 0.7f, 1.0f}, {2.0f, 0.7f, 4.6f}, 0.5f, kWheel + 0.55f}, kWheel, 2}},
    {"Vehicle aeroplane", {{VehicleShape::Aeroplane, {0.9f, 0.9f, 0.92f, 1.0f}, {1.4f, 1.6f, 9.0f}, 0.0f, 1.6f}, 0.0f, 0}},
    {"Vehicle helicopter", {{VehicleShape::Helicopter, {0.15f, 0.3f, 0.2f, 1.0f}, {2.0f, 2.0f, 8.0f}, 0.0f, 1.3f}, 0.0f, 0}},
};

// Runs during static initialisation and reads kBodies, so it has to stay below that table: objects
// in one source file are initialised from top to bottom.
const bool registered = [] {
    for (const auto& [name, body] : kBodies)
        ContentRegistry::AddPrefab({name, [body = body](GameObject& root) { BuildBodyOnTyres(root, body); }});
    for (const auto& f : kFigures) {
        const std::string model = f[0];
        // The name is captured by value because the builder runs long after this loop has ended;
        // the model is loaded only then, each time the prefab is built.
        ContentRegistry::AddPrefab({"Figure " + model, [model](GameObject& root) {
                                        BuildFigure(root, FigureModel::Load("models/" + model));
                                        // No clip is set here; the scene assigns one after placing
                                        // the figure.
                                        root.AddComponent<FigurePose>();
                                    }});
    }
    ContentRegistry::AddPrefab({"GalleryFloor", BuildFloor});
    return true;
}();

}  // namespace

// The list is built on the first call and the same object is returned from then on, so the
// reference stays valid.
const std::vector<GalleryItem>& GalleryItems() {
    static const std::vector<GalleryItem> items = [] {
        std::vector<GalleryItem> out;
        for (const auto& f : kFigures) out.push_back({std::string("Figure ") + f[0], f[1], f[2], 0});
        // The 5 m mech would fill its neighbours' stands at full size.
        for (GalleryItem& item : out)
            if (item.prefab == "Figure mech") {
                item.scale = 0.5f;
                item.label += " (half size)";
            }
        out.push_back({"ParkedCar", "Saloon", "", 1});
        out.push_back({"ParkedHatchback", "Hatchback", "", 1});
        out.push_back({"ParkedTaxi", "Taxi", "", 1});
        out.push_back({"ParkedVan", "Van", "", 1});
        out.push_back({"Vehicle police", "Police car", "", 1});
        out.push_back({"Vehicle bike", "Bike", "", 1});
        out.push_back({"Vehicle flying car", "Flying car", "", 1});
        out.push_back({"Vehicle aeroplane", "Aeroplane", "", 2});
        out.push_back({"Vehicle helicopter", "Helicopter", "", 2});
        return out;
    }();
    return items;
}

}  // namespace content::gallery
