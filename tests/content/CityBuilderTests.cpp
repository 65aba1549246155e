// The generated city built into a scene: surfaces the navigation mesh can walk from home to every landmark
// and anchor, buildings the rope can hit, markers for point kinds nobody has a prefab for yet, and the
// police spawn layer that only overlap queries see.
#include <gtest/gtest.h>

#include <string>

#include "city/ResetPositionIfOutOfView.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityMap.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace content::city;
using engine::GameObject;
using engine::Vector3;

// Builds a small generated city into a live scene and queries it the way the game would: by
// navigation path, raycast, overlap, tag and name. Small gives the settings, CityGenerator turns
// them into a layout, and CityBuilder creates the objects under one Environment root. The tests
// then compare the scene with the layout, which serves as the source of expected positions and
// counts. Build has to run before any query on the city, and the navigation mesh is a separate
// step after it. Prefab registrations outlive the call that made them, so a test that changes one
// puts an empty entry back.
CitySettings Small(int seed = 5) {
    CitySettings s;
    s.seed = seed;
    s.blocksX = 3;
    s.blocksZ = 2;
    s.blockSize = 40.0f;
    s.lanesPerDirection = 1;
    s.airfieldLength = 100.0f;
    s.harbourDepth = 20.0f;
    s.questAnchors = {{"Dock", {2, 0}}, {"Roof", {1, 1}}};
    s.Clamp();
    return s;
}

class CityBuilderTest : public ::testing::Test {
protected:
    engine::testing::World world;
    CitySettings settings = Small();
    CityLayout layout;

    // Generates, builds and then steps one frame, so the new objects have started before a test
    // looks at them. Log lines are captured during generation alone and dropped; what the builder
    // logs is not hidden.
    void Build() {
        engine::Debug::BeginCapture();
        layout = CityGenerator::Generate(settings);
        engine::Debug::EndCapture();
        CityBuilder::Build(layout, settings, GameObject::Create("Environment")->transform());
        world.StepFrames(1);
    }
};

TEST_F(CityBuilderTest, HomeReachesEveryLandmarkAndAnchorOnTheNavigationMesh) {
    Build();
    // The mesh is made from the surfaces in the scene, so it has to follow Build. The assert stops
    // the test here, since every path query below would fail without a mesh.
    ASSERT_TRUE(engine::NavMesh::Build(CityMap::NavigationSettings()));
    const Vector3 home = layout.landmarks.home.position;
    struct Target {
        std::string name;
        Vector3 at;
    };
    // Landmarks with a pose are tested at that position, those with an area at its centre. The
    // centre of a building is not walkable, which is why the targets are sampled before a path is
    // asked for.
    std::vector<Target> targets = {{"hospital", layout.landmarks.hospitalRespawn.position},
                                   {"plane stand", layout.landmarks.planeStand.position},
                                   {"gun stand", layout.landmarks.gunStand.position},
                                   {"park", layout.landmarks.park.center()},
                                   {"quay", layout.landmarks.quay.center()},
                                   {"police station", layout.landmarks.policeStation.center()},
                                   {"bank", layout.landmarks.bank.center()}};
    for (const QuestAnchor& a : layout.anchors) {
        targets.push_back({a.name + " giver", a.giver.position});
        targets.push_back({a.name + " location", a.location.position});
        targets.push_back({a.name + " park point", a.parkPoint.position});
    }
    // Both anchors from Small must have been placed. Without this check a dropped anchor would
    // just shorten the target list and the test would still pass.
    ASSERT_EQ(layout.anchors.size(), 2u);
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        // Buildings are solid: their entrance is the nearest walkable spot beside them.
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(t.at, hit, 20.0f, engine::NavMesh::AllAreas));
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(home, hit.position, engine::NavMesh::AllAreas, path));
        // CalculatePath can also succeed with a partial path that stops short of its goal, so the
        // status is checked as well as the return value.
        EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
    }
}

TEST_F(CityBuilderTest, SurfacesCarryTheirNavigationAreas) {
    Build();
    ASSERT_TRUE(engine::NavMesh::Build(CityMap::NavigationSettings()));
    const int pedestrian = engine::NavMesh::GetAreaFromName("Pedestrian");
    const int road = engine::NavMesh::GetAreaFromName("Road");
    // An unknown area name gives a negative index, which could not be used in the shift further
    // down.
    ASSERT_GE(pedestrian, 0);
    ASSERT_GE(road, 0);
    struct Case {
        const char* what;
        Vector3 at;
        int area;
    };
    const Rect& side = layout.sidewalks.front();
    // One sample point per kind of surface. The sidewalk point is raised to the sidewalk's height
    // because the search radius below is just 1 unit.
    const Case cases[] = {
        {"sidewalk", side.center(layout.sidewalkHeight), pedestrian},
        {"crossing", layout.crossings.front().center, pedestrian},
        {"road", layout.laneNodes.front().position, road},
        {"park", layout.landmarks.park.center(), engine::NavAreas::kWalkable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(c.at, hit, 1.0f, engine::NavMesh::AllAreas));
        // The hit reports its area as a bit mask, not an index: area 3, for example, would come
        // back as 8. Comparing for equality also rules out a second area at the same spot.
        EXPECT_EQ(hit.mask, 1 << c.area);
    }
    // Nothing walkable inside a building.
    const Building& b = layout.buildings.front();
    engine::NavMeshHit inside;
    // The radius is kept to 0.5 so that the search from the middle of the footprint cannot reach
    // the walkable ground outside the walls.
    EXPECT_FALSE(engine::NavMesh::SamplePosition(b.footprint.center(0.0f), inside, 0.5f, engine::NavMesh::AllAreas));
}

TEST_F(CityBuilderTest, BuildingsAreTaggedForTheRopeAndLandmarksAreFoundByName) {
    Build();
    const auto tagged = GameObject::FindGameObjectsWithTag("Buildings");
    EXPECT_FALSE(tagged.empty());
    for (const char* name : {"Hospital", "Bank", "PoliceStation", "Water", "Runway"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(GameObject::Find("Bank")->tag(), "Buildings");
    // A ray from the street at a building's wall hits it.
    const Building& b = layout.buildings.front();
    engine::RaycastHit hit;
    // Starts 5 units in front of the wall at minZ and 3 above the ground, looking along +z. The
    // wall is met after about 5 of the 10 units allowed.
    const Vector3 from{b.footprint.center().x, 3.0f, b.footprint.minZ - 5.0f};
    ASSERT_TRUE(engine::Physics::Raycast(from, Vector3::forward, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject().tag(), "Buildings");
}

TEST_F(CityBuilderTest, AKindWithAPrefabGetsItAndOneWithoutGetsANamedTaggedMarker) {
    // Registered before Build, because the builder looks up a prefab for each point while it
    // places them. The Rack child identifies the instance as coming from this registration.
    engine::PrefabRegistry::Register({"GunStand", [](GameObject& root) { GameObject::Create("Rack", &root.transform()); }});
    Build();
    const auto stands = GameObject::FindGameObjectsWithTag(kinds::kGunStand);
    // Markers carry their kind as a tag and this prefab sets none, so an empty result means that
    // no marker was placed beside the instance.
    EXPECT_TRUE(stands.empty()) << "a prefab instance is not a marker";
    GameObject* instance = GameObject::Find("GunStand(Clone)");
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->transform().Find("Rack"), nullptr);
    EXPECT_NEAR((instance->transform().position() - layout.landmarks.gunStand.position).magnitude(), 0.0f, 1e-3f);
    // The registry is shared by the tests in this process. An entry with no build function
    // replaces the Rack one, so later cities do not get it.
    engine::PrefabRegistry::Register({"GunStand", {}});

    GameObject* plane = GameObject::Find("Aeroplane Aeroplane");
    ASSERT_NE(plane, nullptr) << "markers are named after their kind and name";
    EXPECT_EQ(plane->tag(), kinds::kAeroplane);
    // Parking points get the registered car, a traffic body.
    EXPECT_EQ(static_cast<int>(GameObject::FindGameObjectsWithTag("TrafficCar").size()), layout.CountOf(kinds::kParkedCar));
    GameObject* signal = GameObject::FindWithTag(kinds::kSignalHead);
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(signal->layer(), engine::LayerMask::NameToLayer("TrafficLight"));
}

TEST_F(CityBuilderTest, TreesAndLampsStandAtTheirPointsReadyToBeKnockedOver) {
    Build();
    const auto placed = GameObject::FindGameObjectsWithTag("treesandpoles");
    ASSERT_GT(layout.CountOf(kinds::kTree), 0);
    ASSERT_GT(layout.CountOf(kinds::kPole), 0);
    // Trees and lamps share one tag, so they can just be counted together. The two asserts above
    // keep the sum from passing with one of the kinds absent.
    EXPECT_EQ(static_cast<int>(placed.size()), layout.CountOf(kinds::kTree) + layout.CountOf(kinds::kPole));
    for (GameObject* go : placed) {
        EXPECT_NE(go->GetComponentInChildren<engine::MeshRenderer>(), nullptr) << "drawn, not a bare marker";
        auto* body = go->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic()) << "standing until a car knocks it";
        EXPECT_NE(go->GetComponent<ResetPositionIfOutOfView>(), nullptr);
    }
}

TEST_F(CityBuilderTest, TreesAndLampsDrawOneShapeOnlyFarFromTheCamera) {
    Build();
    GameObject* camera = GameObject::Create("Camera");
    // The tag makes this the main camera, from which the distance for the level of detail is
    // measured.
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // The bias scales the switching distances, so it is fixed at 1 to make the distances in the
    // table below hold whatever the quality level was.
    engine::QualitySettings::SetLodBias(1.0f);
    struct Case {
        const char* kind;
        float near, far;
    };
    // Both kinds carry the knock-over tag; a tree has a canopy, a lamp a post.
    const auto byPart = [](const char* part) -> GameObject* {
        for (GameObject* go : GameObject::FindGameObjectsWithTag("treesandpoles"))
            if (go->transform().Find(part)) return go;
        return nullptr;
    };
    // Each pair lies on either side of the switch: a tree shows its parts at 60 and the far shape
    // at 80, a lamp at 35 and 55.
    for (const Case& c : {Case{"Canopy", 60.0f, 80.0f}, Case{"Post", 35.0f, 55.0f}}) {
        SCOPED_TRACE(c.kind);
        GameObject* thing = byPart(c.kind);
        ASSERT_NE(thing, nullptr);
        engine::Transform* shape = thing->transform().Find("FarShape");
        ASSERT_NE(shape, nullptr);
        auto* farRenderer = shape->gameObject().GetComponent<engine::MeshRenderer>();
        // Going back to near at the end shows that the switch also works in reverse and that the
        // parts are enabled again.
        for (const float distance : {c.near, c.far, c.near}) {
            SCOPED_TRACE(distance);
            // The 2 units of height hardly change the distance: at 60 it is about 60.03. One frame
            // is then stepped so the renderers follow the new camera position.
            camera->transform().SetPosition(thing->transform().position() + Vector3{0.0f, 2.0f, -distance});
            world.StepFrames(1);
            const bool far = distance == c.far;
            EXPECT_EQ(farRenderer->enabled(), far);
            int nearDrawn = 0;
            for (auto* r : thing->GetComponentsInChildren<engine::MeshRenderer>())
                if (r != farRenderer && r->enabled()) ++nearDrawn;
            // Near, at least one part besides the far shape must be drawn; far, none. Together
            // with the check above this keeps both versions from being visible at once.
            EXPECT_EQ(nearDrawn == 0, far) << nearDrawn << " parts drawn";
        }
    }
}

TEST_F(CityBuilderTest, ThePlayersBikeShowsTwoTyresOnItsCentreLineOverFourWheelColliders) {
    GameObject* bike = engine::PrefabRegistry::Place("PlayerBike");
    ASSERT_NE(bike, nullptr);
    // Driven, the tyres follow their colliders' poses.
    world.StepFrames(5);
    // The true argument includes inactive children, so a hidden wheel or tyre is counted as well.
    EXPECT_EQ(bike->GetComponentsInChildren<engine::WheelCollider>(true).size(), 4u);
    int tyres = 0;
    for (auto* r : bike->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::string& name = r->gameObject().name();
        if (name != "Tyre") continue;
        ++tyres;
        // Measured in the bike's own space, where x is the sideways offset, so the result does not
        // depend on where the bike has rolled or turned in the five frames.
        const Vector3 local = bike->transform().InverseTransformPoint(r->transform().position());
        EXPECT_NEAR(local.x, 0.0f, 0.05f) << "a tyre off the centre line";
    }
    EXPECT_EQ(tyres, 2);
    EXPECT_EQ(bike->transform().Find("LeftDoor/Panel"), nullptr) << "a door panel on a bike";
}

TEST_F(CityBuilderTest, PoliceSpawnPointsCollideWithNothingAndAreFoundByOverlap) {
    Build();
    const int layer = engine::LayerMask::NameToLayer("PoliceSpawn");
    // The index is used in a shift below, so a missing layer, which gives a negative number, has
    // to end the test here.
    ASSERT_GE(layer, 8);
    // The layer is also paired with itself, since neighbouring spawn points must not push each
    // other either.
    for (int other : {0, layer, engine::LayerMask::NameToLayer("Character")})
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(layer, other));
    const Vector3 at = layout.laneNodes.front().position;
    int around = 0;
    // The mask selects the spawn layer alone. Ignored collision pairs do not affect overlap
    // queries, which is how points that touch nothing are still found.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 15.0f, 1 << layer)) {
        EXPECT_EQ(c->gameObject().tag(), kinds::kPoliceSpawnPoint);
        // The sphere gives the outer limit of 15 and this the inner one of 10: a point 12 away
        // counts, one 8 away does not. At least two have to remain.
        const float d = (c->transform().position() - at).magnitude();
        around += d > 10.0f ? 1 : 0;
    }
    EXPECT_GE(around, 2);
}

TEST_F(CityBuilderTest, TheSceneManagerOfABuiltCityKnowsThePedestrianArea) {
    Build();
    // Capture starts after Build, which opens and closes a capture of its own; it then covers the
    // manager's start-up in the stepped frame.
    engine::Debug::BeginCapture();
    auto* manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
    world.StepFrames(1);
    const auto lines = engine::Debug::EndCapture();
    for (const auto& line : lines) EXPECT_EQ(line.text.find("unknown navigation area"), std::string::npos) << line.text;
    // The mask is a single bit at the index of the area. An unknown name would not give this
    // value, so the check complements the search through the log.
    EXPECT_EQ(manager->getPedestrianMask(), 1 << engine::NavAreas::IndexOf("Pedestrian"));
    EXPECT_NE(manager->getWalkableMask(), 0);
}

}  // namespace
