// Vicinity switches, the launcher-firing creature and the editor path drawing.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/VicinitySwitches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/device/Application.h"
#include "engine/render/DebugDraw.h"
#include "hero/PlayerManager.h"
#include "platform/weapons/WeaponLauncher.h"
#include "tests/core/ComponentTestKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The switch sits on the root and toggles the child, so the root stays active and can show the
// child again.
struct Prop {
    TurnOnInVicinity* sw;
    GameObject* content;
};

// The root stays inactive until its child and the player manager are in place, so the switch finds
// both when it wakes. The manager itself is never activated: its robot and the static instance are
// set by hand. A null hero leaves the manager out.
Prop MakeProp(GameObject* hero) {
    GameObject* root = comptest::Object("Prop", false);
    GameObject* content = comptest::Object("Detail", true, &root->transform());
    auto* sw = root->AddComponent<TurnOnInVicinity>();
    if (hero) {
        auto* manager = comptest::Object("PlayerManager", false)->AddComponent<PlayerManager>();
        manager->robot = hero;
        PlayerManager::instance = manager;
    }
    root->SetActive(true);
    return {sw, content};
}

TEST(TurnOnInVicinity, ShowsAt49AndHidesAt50WithinTwoSeconds) {
    engine::testing::World world;
    GameObject* hero = comptest::Object("Hero");
    hero->transform().SetPosition({49, 0, 0});
    Prop prop = MakeProp(hero);
    world.StepFrames(1);
    ASSERT_EQ(prop.sw->toFollow.size(), 1u);
    EXPECT_TRUE(prop.content->activeSelf());
    hero->transform().SetPosition({50, 0, 0});
    // The wait is slightly longer than the two seconds allowed for a reaction, so the switch need
    // not measure the distance in each frame. The limit itself counts as far: 49 shows and 50
    // hides.
    world.AdvanceSeconds(2.1f);
    EXPECT_FALSE(prop.content->activeSelf());
    hero->transform().SetPosition({0, 0, 49});
    world.AdvanceSeconds(2.1f);
    EXPECT_TRUE(prop.content->activeSelf());
}

TEST(TurnOnInVicinity, AnyFollowedObjectNearShowsIt) {
    engine::testing::World world;
    GameObject* hero = comptest::Object("Hero");
    // At 500 the hero alone would hide the content, so only the car at distance 10 can keep it
    // shown.
    hero->transform().SetPosition({500, 0, 0});
    Prop prop = MakeProp(hero);
    GameObject* car = comptest::Object("Car");
    car->transform().SetPosition({10, 0, 0});
    prop.sw->toFollow.push_back(car);
    world.AdvanceSeconds(2.1f);
    EXPECT_TRUE(prop.content->activeSelf());
}

TEST(TurnOnInVicinity, WithoutAChildItLogsAndDoesNothing) {
    engine::testing::World world;
    // Clearing the log first ties the message found below to this switch.
    engine::Debug::ClearCapture();
    auto* sw = comptest::Wired<TurnOnInVicinity>("Bare");
    world.AdvanceSeconds(2.5f);
    EXPECT_FALSE(sw->objectToDisable);
    EXPECT_TRUE(engine::Debug::CapturedContains("has no child"));
}

TEST(WolfShooting, ContinuousFireUsesSlotsZeroAndOneAndMissilesOnlyTwoOrThree) {
    engine::testing::World world;
    std::array<int, 4> shots{};
    GameObject* wolf = comptest::Object("Wolf", false);
    auto* launcher = wolf->AddComponent<platform::weapons::WeaponLauncher>();
    for (int i = 0; i < 4; ++i) {
        platform::weapons::LauncherWeapon w;
        w.fireRate = 0.0f;  // every request fires
        w.lifetime = 0.1f;
        // The function counts each projectile built from the prefab. The slot number is captured
        // by value, because the loop variable is gone by the time shots are fired.
        w.projectile = engine::Prefab{"Shot" + std::to_string(i), [&shots, i](GameObject&) { ++shots[i]; }};
        launcher->weapons.push_back(w);
    }
    auto* shooting = wolf->AddComponent<WolfShooting>();
    // Activation comes after both components are added, so the shooting component can find the
    // launcher on its own object.
    wolf->SetActive(true);
    world.StepFrames(1);
    ASSERT_EQ(shooting->weaponControler.get(), launcher);
    shooting->ShootFire(true);
    world.StepFrames(5);
    shooting->ShootFire(false);
    world.StepFrames(5);
    // Five frames of held fire give one shot per frame in both slots, and the five frames after
    // release add none.
    EXPECT_EQ(shots[0], 5);
    EXPECT_EQ(shots[1], 5);
    // No frame passes between these calls, so each must fire by itself. The sum has to be exactly
    // 60, while the split between the slots is left open.
    for (int i = 0; i < 60; ++i) shooting->MissileFire();
    EXPECT_EQ(shots[2] + shots[3], 60);
    EXPECT_GT(shots[2], 0);
    EXPECT_GT(shots[3], 0);
}

TEST(PathFollowAI, DrawsALoopOfLinesAndPointSpheres) {
    engine::testing::World world;
    auto* path = comptest::Wired<PathFollowAI>("Path");
    // The points are children of the path in walking order, an L whose closing line is the
    // diagonal from the third back to the first.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 4)}) {
        GameObject* point = comptest::Object("Point", true, &path->transform());
        point->transform().SetPosition(p);
    }
    path->selected = true;
    world.StepFrames(1);
    ASSERT_EQ(path->nodes.size(), 3u);
    const engine::DebugLineList& lines = engine::DebugDraw::Lines();
    ASSERT_FALSE(lines.empty());
    // The first line closes the loop from the last point.
    EXPECT_EQ(lines.front().from, Vector3(4, 0, 4));
    EXPECT_EQ(lines.front().to, Vector3(0, 0, 0));
    engine::Application::isEditor = false;  // a player's build draws nothing
    // The drawn lines belong to a frame, so another one has to run before the list can show the
    // change.
    world.StepFrames(1);
    EXPECT_TRUE(engine::DebugDraw::Lines().empty());
}

}  // namespace
