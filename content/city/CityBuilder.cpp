/*
 * Turns the rectangles and points of a finished layout into scene objects. Boxes of one kind are
 * first gathered in a MergedBoxes and then attached as a single object, by Surface with a
 * navigation area or by Look without one. The layers and areas are registered first because later
 * steps look them up by name; then come streets and markings, the blocks with their buildings, the
 * landmarks and water, and last the points, each handed to Place. The layout and settings must
 * belong together: blocks refer to districts and sidewalks by index.
 */
#include "content/city/CityBuilder.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/city/MergedBoxes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavAreas.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/Resources.h"

namespace content::city {
namespace {

using namespace engine;

constexpr const char* kBuildingsTag = "Buildings";
constexpr const char* kCharacterLayer = "Character";
constexpr const char* kTrafficLightLayer = "TrafficLight";
constexpr const char* kPoliceSpawnLayer = "PoliceSpawn";
constexpr int kWaterLayer = 4;
// Ground boxes reach from here up to their own top, so neighbouring surfaces of different heights
// leave no gap below the step between them.
constexpr float kGroundBottom = -0.5f;
constexpr float kSeaBedDepth = 8.0f;

std::shared_ptr<Material> Flat(const char* name, const Color& color) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->SetColor(color);
    return m;
}

// A rectangle of a crossing volume (its yaw is a multiple of 90 degrees).
Rect CrossingRect(const CrossingVolume& c) {
    // At yaw 0 the size applies as it stands, at 90 its x and z change places: 12 by 4 becomes 4
    // by 12. The 0.5 threshold absorbs rounding, since the sine of 180 degrees in floats is not
    // exactly 0.
    const bool alongZ = std::abs(std::sin(c.yaw / 57.2957795f)) < 0.5f;
    const float hx = 0.5f * (alongZ ? c.size.x : c.size.z), hz = 0.5f * (alongZ ? c.size.z : c.size.x);
    return {c.center.x - hx, c.center.z - hz, c.center.x + hx, c.center.z + hz};
}

std::shared_ptr<Material> Shaded(const char* name, const Color& color, const char* shader) {
    auto m = Flat(name, color);
    m->shader = shader;
    return m;
}

// Ground surfaces cast no shadow (they could only shadow themselves); what stands up does.
GameObject* Surface(const char* name, Transform* parent, const MergedBoxes& boxes, std::shared_ptr<Material> material,
                    int area, bool casts = false) {
    // The object is created even without boxes, so callers can chain a call such as SetTag on the
    // result. The renderer is there only after Attach, which is why the shadow mode is set inside
    // the branch.
    GameObject* go = GameObject::Create(name, parent);
    if (!boxes.empty()) {
        boxes.Attach(*go, std::move(material), area);
        if (!casts) go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

GameObject* Look(const char* name, Transform* parent, const MergedBoxes& boxes, std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    if (!boxes.empty()) boxes.AttachLook(*go, std::move(material));
    return go;
}

// Marks rise this far above the road's top at 0, so the two faces do not share a plane and
// flicker.
constexpr float kMarkHeight = 0.012f;

// Lane markings of one road piece: a double centre line and dashed lane lines along a segment; an
// intersection (about square) has none.
void AddLaneMarks(const Rect& r, const CitySettings& s, MergedBoxes& centre, MergedBoxes& dashes) {
    // One side must exceed 1.5 times the other: 40 by 14 is a segment along x, while 20 by 14
    // counts as an intersection and is left bare.
    const bool alongX = r.width() > r.depth() * 1.5f, alongZ = r.depth() > r.width() * 1.5f;
    if (!alongX && !alongZ) return;
    const float mid = alongX ? (r.minZ + r.maxZ) * 0.5f : (r.minX + r.maxX) * 0.5f;
    const float from = alongX ? r.minX : r.minZ, to = alongX ? r.maxX : r.maxZ;
    auto strip = [&](MergedBoxes& into, float offset, float halfWidth, float a, float b) {
        const float c = mid + offset;
        into.Add(alongX ? Rect{a, c - halfWidth, b, c + halfWidth} : Rect{c - halfWidth, a, c + halfWidth, b}, 0.0f,
                 kMarkHeight);
    };
    // The lines cover 0.06 to 0.18 on either side of the middle, leaving a gap of 0.12 between
    // them.
    strip(centre, -0.12f, 0.06f, from + 0.5f, to - 0.5f);
    strip(centre, 0.12f, 0.06f, from + 0.5f, to - 0.5f);
    // Starting at 1 skips the centre line; a road with one lane per direction gets no dashes.
    // Dashes are 3 long and start every 9: on a segment from 0 to 30 they start at 1, 10 and 19,
    // as one at 28 would pass the end.
    for (int lane = 1; lane < s.lanesPerDirection; ++lane)
        for (const float side : {-1.0f, 1.0f})
            for (float a = from + 1.0f; a + 3.0f < to; a += 9.0f)
                strip(dashes, side * s.laneWidth * static_cast<float>(lane), 0.07f, a, a + 3.0f);
}

// Zebra stripes across a crossing: bars along the shorter side, repeated along the longer one.
void AddCrossingStripes(const Rect& r, MergedBoxes& stripes) {
    const bool longX = r.width() >= r.depth();
    const float from = longX ? r.minX : r.minZ, to = longX ? r.maxX : r.maxZ;
    const float lo = (longX ? r.minZ : r.minX) + 0.3f, hi = (longX ? r.maxZ : r.maxX) - 0.3f;
    if (hi <= lo) return;
    // For a long side from 0 to 12 this gives ten bars, the first at 0.4 to 0.9 and the last at
    // 10.3 to 10.8; the next would end past 11.8.
    for (float a = from + 0.4f; a + 0.5f <= to - 0.2f; a += 1.1f)
        stripes.Add(longX ? Rect{a, lo, a + 0.5f, hi} : Rect{lo, a, hi, a + 0.5f}, 0.0f, kMarkHeight);
}

// Kerb stones along a sidewalk's edges.
void AddKerbs(const Rect& r, float height, MergedBoxes& kerbs) {
    // The south and north kerbs run the full width and the other two stop short by `w`, so no
    // corner is covered twice. The boxes stick 0.01 out of the sidewalk and reach 0.02 into it.
    constexpr float w = 0.22f;
    const float top = height + 0.01f, bottom = height - 0.02f;
    kerbs.Add({r.minX, r.minZ, r.maxX, r.minZ + w}, bottom, top);
    kerbs.Add({r.minX, r.maxZ - w, r.maxX, r.maxZ}, bottom, top);
    kerbs.Add({r.minX, r.minZ + w, r.minX + w, r.maxZ - w}, bottom, top);
    kerbs.Add({r.maxX - w, r.minZ + w, r.maxX, r.maxZ - w}, bottom, top);
}

// A missing entry takes the fallback silently; a present one that is not a whole number from 8 to
// 31 takes it with a warning. So 12 is used, 7 and 12.5 are not.
int ReadLayer(const nlohmann::json& doc, const char* name, int fallback) {
    const auto it = doc.find(name);
    if (it != doc.end() && it->is_number_integer() && it->get<int>() >= 8 && it->get<int>() <= 31) return it->get<int>();
    if (it != doc.end()) Debug::LogWarning(std::string("[city] layer \"") + name + "\" is not a user layer (8-31), using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

void CityBuilder::RegisterAreasAndLayers() {
    NavAreas::Register("Road", 1.0f);
    NavAreas::Register("Pedestrian", 1.0f);
    // Starting from an empty object lets a missing or unreadable file end in the fallback layers;
    // the same holds below for valid JSON that is not an object.
    nlohmann::json doc = nlohmann::json::object();
    if (auto text = Resources::LoadText("city/layers")) {
        json::ParsedDocument parsed = json::ParseDocument(*text);
        if (parsed.ok()) doc = std::move(parsed.document);
        else Debug::LogWarning("[city] city/layers " + parsed.problem + ", using the built-in layers");
        if (!doc.is_object()) doc = nlohmann::json::object();
    }
    const std::pair<const char*, int> layers[] = {{kCharacterLayer, 8}, {kTrafficLightLayer, 9}, {kPoliceSpawnLayer, 10}};
    // The names must be set before the lookups that follow here and in LayerOf.
    for (const auto& [name, fallback] : layers) LayerMask::SetLayerName(ReadLayer(doc, name, fallback), name);
    const int police = LayerMask::NameToLayer(kPoliceSpawnLayer);
    // The loop includes the police layer itself, so its points ignore one another too.
    for (int other = 0; other < 32; ++other) Physics::IgnoreLayerCollision(police, other, true);
}

int CityBuilder::LayerOf(const std::string& kind) {
    if (kind == kinds::kPoliceSpawnPoint) return std::max(0, LayerMask::NameToLayer(kPoliceSpawnLayer));
    if (kind == kinds::kSignalHead) return std::max(0, LayerMask::NameToLayer(kTrafficLightLayer));
    return 0;
}

GameObject* CityBuilder::Place(const CityPoint& point, Transform* parent) {
    const Quaternion rotation = Quaternion::Euler(0.0f, point.pose.yaw, 0.0f);
    GameObject* go = nullptr;
    if (std::optional<Prefab> prefab = PrefabRegistry::Find(point.kind); prefab && *prefab) {
        go = Instantiate(*prefab, point.pose.position, rotation, parent);
    } else {
        go = GameObject::Create(point.name.empty() ? point.kind : point.kind + " " + point.name, parent);
        go->transform().SetPositionAndRotation(point.pose.position, rotation);
        go->SetTag(point.kind);
    }
    if (!go) return nullptr;
    // A prefab that already chose a layer keeps it; only layer 0 is replaced.
    if (go->layer() == 0) go->SetLayer(LayerOf(point.kind));
    if (point.kind == kinds::kPoliceSpawnPoint && !go->GetComponent<Collider>()) {
        auto* trigger = go->AddComponent<SphereCollider>();
        trigger->SetRadius(0.5f);
        // Above the road, so the trigger overlaps nothing of the street and costs the physics step little.
        trigger->SetCenter({0.0f, 1.5f, 0.0f});
        trigger->SetIsTrigger(true);
    }
    return go;
}

void CityBuilder::Build(const CityLayout& l, const CitySettings& s, Transform& root) {
    RegisterAreasAndLayers();
    const int road = NavAreas::IndexOf("Road"), pedestrian = NavAreas::IndexOf("Pedestrian");
    Transform* env = &root;

    MergedBoxes roads, centreLines, laneDashes, stripes, kerbs;
    for (const Rect& r : l.roads) {
        roads.Add(r, kGroundBottom, 0.0f);
        AddLaneMarks(r, s, centreLines, laneDashes);
    }
    Surface("Roads", env, roads, Flat("Asphalt", {0.2f, 0.2f, 0.22f}), road);
    MergedBoxes crossings;
    for (const CrossingVolume& c : l.crossings) {
        crossings.Add(CrossingRect(c), kGroundBottom, 0.0f);
        AddCrossingStripes(CrossingRect(c), stripes);
    }
    Surface("Crossings", env, crossings, Flat("Crossing", {0.22f, 0.22f, 0.24f}), pedestrian);
    for (const Rect& r : l.sidewalks) AddKerbs(r, l.sidewalkHeight, kerbs);
    GameObject* marks = GameObject::Create("Markings", env);
    Look("CentreLines", &marks->transform(), centreLines, Flat("CentreLine", {0.9f, 0.75f, 0.2f}));
    Look("LaneDashes", &marks->transform(), laneDashes, Flat("LaneLine", {0.92f, 0.92f, 0.9f}));
    Look("CrossingStripes", &marks->transform(), stripes, Flat("CrossingStripe", {0.92f, 0.92f, 0.9f}));
    Look("Kerbs", &marks->transform(), kerbs, Flat("Kerb", {0.75f, 0.74f, 0.7f}));

    const auto pavement = Flat("Sidewalk", {0.6f, 0.6f, 0.58f});
    const auto plaza = Flat("Plaza", {0.42f, 0.42f, 0.4f});
    const auto grass = Flat("Grass", {0.3f, 0.55f, 0.28f});
    std::vector<std::shared_ptr<Material>> districts;
    // One material per district, in the order of the settings, shared by the blocks that index it
    // with their district number.
    for (const CityDistrict& d : s.districts) districts.push_back(Shaded(d.name.c_str(), d.color, "City/Facade"));
    const auto landmarkColour = Shaded("Landmark", {0.85f, 0.82f, 0.75f}, "City/Facade");

    GameObject* blocks = GameObject::Create("Blocks", env);
    for (std::size_t i = 0; i < l.blocks.size(); ++i) {
        const CityBlock& b = l.blocks[i];
        GameObject* block = GameObject::Create("Block " + std::to_string(b.column) + "," + std::to_string(b.row), &blocks->transform());
        MergedBoxes sidewalk, ground, buildings;
        // Sidewalk strips are found by position: the generator appends four per block in block
        // order, so block 2 owns strips 8 to 11.
        for (std::size_t k = 4 * i; k < 4 * i + 4 && k < l.sidewalks.size(); ++k)
            sidewalk.Add(l.sidewalks[k], kGroundBottom, l.sidewalkHeight);
        ground.Add(b.inner, kGroundBottom, 0.05f);
        Surface("Sidewalk", &block->transform(), sidewalk, pavement, pedestrian);
        Surface(b.park ? "Park" : "Ground", &block->transform(), ground, b.park ? grass : plaza, NavAreas::kWalkable);
        for (const Building& bd : l.buildings) {
            if (bd.block != static_cast<int>(i)) continue;
            if (!bd.landmark.empty()) {
                // Landmark buildings stand alone, so they can be found and switched by name.
                MergedBoxes one;
                one.Add(bd.footprint, 0.0f, bd.height);
                Surface(bd.landmark.c_str(), &block->transform(), one, landmarkColour, NavAreas::kNotWalkable, true)
                    ->SetTag(kBuildingsTag);
                continue;
            }
            buildings.Add(bd.footprint, 0.0f, bd.height);
        }
        // The check keeps a block without ordinary buildings, such as the park, from getting an
        // empty tagged object.
        if (!buildings.empty())
            Surface("Buildings", &block->transform(), buildings, districts[static_cast<std::size_t>(b.district)],
                    NavAreas::kNotWalkable, true)
                ->SetTag(kBuildingsTag);
    }

    const Landmarks& lm = l.landmarks;
    MergedBoxes airfield, runway, quay;
    airfield.Add(lm.airfield, kGroundBottom, 0.0f);
    // Its top lies 0.02 above the airfield it is laid on, so the two faces do not coincide.
    runway.Add(lm.runway, kGroundBottom, 0.02f);
    quay.Add(lm.quay, kGroundBottom, 0.0f);
    Surface("Airfield", env, airfield, Flat("Airfield", {0.45f, 0.5f, 0.4f}), NavAreas::kWalkable);
    Surface("Runway", env, runway, Flat("Runway", {0.15f, 0.15f, 0.16f}), NavAreas::kWalkable);
    Surface("Quay", env, quay, Flat("Quay", {0.5f, 0.47f, 0.42f}), NavAreas::kWalkable);

    GameObject* water = CreatePrimitive(PrimitiveType::Cube, "Water", env);
    // The slab is 0.1 thick, so lowering its middle by 0.05 puts its top at the water height.
    water->transform().SetPosition(lm.water.center(lm.waterHeight - 0.05f));
    water->transform().SetLocalScale({lm.water.width(), 0.1f, lm.water.depth()});
    water->AddComponent<BoxCollider>()->SetIsTrigger(true);
    water->SetLayer(kWaterLayer);
    water->GetComponent<MeshRenderer>()->SetSharedMaterial(Shaded("Water", {0.15f, 0.35f, 0.6f}, "City/Water"));
    water->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    GameObject* seabed = GameObject::Create("SeaBed", env);
    seabed->transform().SetPosition(lm.water.center(lm.waterHeight - kSeaBedDepth));
    seabed->transform().SetLocalScale({lm.water.width(), 1.0f, lm.water.depth()});
    seabed->AddComponent<BoxCollider>();

    GameObject* points = GameObject::Create("CityPoints", env);
    std::map<std::string, Transform*> byKind;
    for (const CityPoint& p : l.points) {
        // The reference points into the map, so creating the parent on a kind's first point also
        // stores it for the later ones.
        Transform*& parent = byKind[p.kind];
        if (!parent) parent = &GameObject::Create(p.kind + "Points", &points->transform())->transform();
        Place(p, parent);
    }
}

}  // namespace content::city
