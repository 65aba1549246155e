/*
 * Builds vehicle bodies under an owner object and checks their parts, rotors and lamps.
 * BuildVehicleBody returns the root together with lists of head lamps, brake lamps and rotors, and
 * the tests use those lists to reach the objects. Spinner turns the rotors and LampGlow recolours
 * a lamp to follow a Light, both as the world is stepped, so a change shows only after a frame has
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LampGlow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Spinner.h"
#include "engine/render/VehicleBody.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// Walks the tree depth first, parent before children. An object without a MeshRenderer is not
// visited, but its children still are, so empty grouping nodes do not hide parts.
void ForEachPart(Transform& t, const std::function<void(Transform&)>& visit) {
    if (t.gameObject().GetComponent<MeshRenderer>()) visit(t);
    for (int i = 0; i < t.childCount(); ++i) ForEachPart(*t.GetChild(i), visit);
}

// One row per shape: the input for the build, then the counts and the named part expected from it.
struct ShapeCase {
    VehicleShape shape;
    const char* name;
    Vector3 size;
    float bodyY;
    int headLamps, brakeLamps, rotors;
    const char* mark;  // a part only this kind has
};

TEST(VehicleBodyTest, EveryShapeBuildsItsLampsRotorsAndMarksInsideItsOwnSize) {
    const ShapeCase cases[] = {
        {VehicleShape::Saloon, "saloon", {1.9f, 0.9f, 4.3f}, 1.0f, 2, 2, 0, "Roof"},
        {VehicleShape::Hatchback, "hatchback", {1.9f, 0.9f, 4.3f}, 1.0f, 2, 2, 0, "Roof"},
        {VehicleShape::Police, "police", {1.9f, 0.9f, 4.4f}, 1.0f, 2, 2, 0, "LightBar"},
        {VehicleShape::Van, "van", {2.1f, 1.5f, 5.0f}, 1.3f, 2, 2, 0, "Nose"},
        {VehicleShape::Bike, "bike", {0.4f, 0.6f, 2.1f}, 0.75f, 1, 1, 0, "Handlebar"},
        {VehicleShape::FlyingCar, "flying car", {2.0f, 0.7f, 4.6f}, 0.9f, 2, 2, 2, "PodL"},
        {VehicleShape::Aeroplane, "aeroplane", {1.4f, 1.6f, 9.0f}, 1.6f, 2, 0, 1, "Wing"},
        {VehicleShape::Helicopter, "helicopter", {2.0f, 2.0f, 8.0f}, 1.3f, 1, 1, 2, "TailBoom"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each shape gets a world of its own, so parts of one vehicle cannot turn up while another
        // is checked.
        testing::World world;
        GameObject* owner = GameObject::Create("Vehicle");
        const VehicleBodyBuild b = BuildVehicleBody(*owner, {c.shape, Color(0.5f, 0.2f, 0.2f, 1.0f), c.size, 0.6f, c.bodyY});
        ASSERT_NE(b.root, nullptr);
        EXPECT_NE(b.root->Find("Body"), nullptr) << "the shell a prefab repaints";
        EXPECT_NE(b.root->Find(c.mark), nullptr);
        EXPECT_EQ(static_cast<int>(b.headLamps.size()), c.headLamps);
        EXPECT_EQ(static_cast<int>(b.brakeLamps.size()), c.brakeLamps);
        EXPECT_EQ(static_cast<int>(b.rotors.size()), c.rotors);
        int parts = 0;
        // Nothing hangs far outside the vehicle or sinks under the ground it stands on; aircraft wings and
        // rotor blades span about their length.
        const float reach = std::fmax(c.size.x, c.size.z) * 0.75f;
        ForEachPart(*b.root, [&](Transform& t) {
            ++parts;
            // This is the part's origin, not its outline, so a long blade may extend past the
            // limit. For the saloon, reach is 4.3 * 0.75 = 3.225 and the height limit is 1.0 + 0.9
            // * 1.5 + 0.6 = 2.95.
            const Vector3 p = t.position();
            EXPECT_LE(std::fabs(p.x), reach) << t.gameObject().name();
            EXPECT_LE(std::fabs(p.z), reach) << t.gameObject().name();
            EXPECT_GE(p.y, 0.0f) << t.gameObject().name();
            EXPECT_LE(p.y, c.bodyY + c.size.y * 1.5f + 0.6f) << t.gameObject().name();
        });
        // The count reported by the build must match the objects that carry a MeshRenderer; empty
        // nodes do not count.
        EXPECT_EQ(parts, b.parts);
        for (GameObject* lamp : b.headLamps) EXPECT_GT(lamp->transform().localPosition().z, 0.0f) << "lamps light the way ahead";
    }
}

TEST(VehicleBodyTest, RotorsTurnAboutTheirOwnAxisAtTheirRate) {
    testing::World world(EngineOptions{1.0f / 60.0f, false});
    GameObject* owner = GameObject::Create("Helicopter");
    const VehicleBodyBuild b = BuildVehicleBody(*owner, {VehicleShape::Helicopter, Color::white, {2, 2, 8}, 0.0f, 1.3f});
    ASSERT_EQ(b.rotors.size(), 2u);
    Transform& main = *b.rotors[0];
    // Forward is at right angles to the axis the main rotor turns about, so the angle it sweeps
    // equals the turn.
    const Vector3 bladeBefore = main.forward();
    const float rate = main.gameObject().GetComponent<Spinner>()->degreesPerSecond;
    const int frames = 5;
    world.StepFrames(frames);
    const Vector3 bladeAfter = main.forward();
    EXPECT_NEAR(Vector3::Dot(main.up(), Vector3::up), 1.0f, 1e-4f) << "the main rotor turns flat";
    // Rounding can push the dot product just above 1, where acos gives NaN, hence the cap. The
    // factor turns radians into degrees. A rate of 600 would mean 10 degrees a frame, so 39.5 to
    // 50.5 would pass after five frames. The angle has no sign and cannot exceed 180.
    const float turned = std::acos(std::fmin(1.0f, Vector3::Dot(bladeBefore, bladeAfter))) * 57.29578f;
    // At least one frame's turn and no more than the frames stepped (the first frame may not update).
    EXPECT_GE(turned, rate / 60.0f * (frames - 1) - 0.5f);
    EXPECT_LE(turned, rate / 60.0f * frames + 0.5f);
    EXPECT_NEAR(Vector3::Dot(b.rotors[1]->right(), Vector3::right), 1.0f, 1e-4f) << "the tail rotor turns about x";
}

TEST(LampGlowTest, TheLampShowsItsLightBeingSwitchedOnAndOff) {
    testing::World world;
    GameObject* car = GameObject::Create("Car");
    const VehicleBodyBuild b = BuildVehicleBody(*car, {VehicleShape::Saloon, Color::white, {1.9f, 0.9f, 4.3f}, 0.6f, 1.0f});
    GameObject* brake = GameObject::Create("BrakeLight", &car->transform());
    auto* light = brake->AddComponent<Light>();
    // Starts off, so the test sees the unlit colour first and then the change.
    light->SetEnabled(false);
    auto* glow = b.brakeLamps[0]->AddComponent<LampGlow>();
    glow->light = light;
    // Looks the material up again on every call, so one swapped in between is seen.
    auto colour = [&] { return b.brakeLamps[0]->GetComponent<MeshRenderer>()->sharedMaterial()->color(); };
    world.StepFrames(1);
    EXPECT_FALSE(glow->lit());
    EXPECT_EQ(colour(), glow->offColour);
    light->SetEnabled(true);
    world.StepFrames(1);
    EXPECT_TRUE(glow->lit());
    EXPECT_EQ(colour(), glow->onColour);
    EXPECT_NE(b.brakeLamps[1]->GetComponent<MeshRenderer>()->sharedMaterial()->color(), glow->onColour)
        << "the other lamp's shared material is not lit with it";
    // The Light component stays enabled here; only its object goes inactive, and the lamp must
    // still go dark.
    brake->SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(colour(), glow->offColour) << "a light on an inactive object is off";
}

}  // namespace
}  // namespace engine
