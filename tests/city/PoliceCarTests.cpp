// Police cars as the content builds them: the chase on flat ground ending 8 (first of a wave) or 12 units
// from the target and staying parked, the out-of-range report, the far despawn, the roll-over reset, the roof
// light pattern and the minimap icon.
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "city/AICarScript.h"
#include "city/CarController.h"
#include "city/Cop.h"
#include "city/CopMiniMapItemColor.h"
#include "city/DespawnCopVehicleIfOutOfRange.h"
#include "city/PoliceLights.h"
#include "city/ResetAICarRotationIfTilted.h"
#include "city/ZELMAR.h"
#include "content/ContentRegistry.h"
#include "content/city/PolicePrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "hero/PlayerManager.h"
#include "platform/minimap/MapItem.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// A fixture with flat ground, a target and a player manager, in which the real police car content
// can drive. One object is both the current player and, through Car(), the chase target, so moving
// it changes the chase range and the player distance together.
class PoliceCarTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* target = nullptr;
    PlayerManager* players = nullptr;

    void SetUp() override {
        content::ContentRegistry::RegisterAll();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        // The box is 1 unit high and centred at -0.5, so its top lies at y = 0; it reaches 200
        // units from the centre on each side.
        ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
        target = GameObject::Create("Target");
        players = GameObject::Create("Players")->AddComponent<PlayerManager>();
        players->currentPlayer = &target->transform();
        world.StepFrames(1);
    }

    // A level-1 police car standing on the ground at `at`, facing +z, chasing the target.
    GameObject& Car(const Vector3& at, float stopping) {
        GameObject& car = content::Place(content::city::kPoliceCarPrefabs[0]);
        car.transform().SetPositionAndRotation(at, Quaternion::identity);
        // The distance and the target are set before any frame is stepped on the new car, so the
        // chase never runs with the prefab's own values.
        car.GetComponent<AICarScript>()->stoppingDistance = stopping;
        car.GetComponent<ZELMAR>()->policeAddons.Target = target;
        return car;
    }
};

TEST_F(PoliceCarTest, ACarChasesAndParksAtItsStoppingDistanceForGood) {
    struct Case {
        float stopping;
    };
    for (const Case c : {Case{8.0f}, Case{12.0f}}) {
        SCOPED_TRACE(c.stopping);
        target->transform().SetPosition({0.0f, 0.0f, 30.0f});
        GameObject& car = Car({0.0f, 0.1f, 0.0f}, c.stopping);
        auto* chase = car.GetComponent<AICarScript>();
        auto* ai = car.GetComponent<ZELMAR>();
        // Polls every half second for at most 10 seconds and leaves as soon as the chase ends, so
        // the range below is read soon after the stop.
        for (int i = 0; i < 20 && !chase->chaseSuccessfull; ++i) {
            world.AdvanceSeconds(0.5f);
        }
        ASSERT_TRUE(chase->chaseSuccessfull);
        EXPECT_LE(ai->policeAddons.EnemyRange, c.stopping);
        // With a stopping distance of 8 the range must lie above 5 and at most 8: the upper bound
        // shows that the car arrived, the lower one that it did not roll on to the target.
        EXPECT_GT(ai->policeAddons.EnemyRange, c.stopping - 3.0f) << "it stops on reaching the distance";
        EXPECT_TRUE(car.CompareTag("TrafficCar"));
        EXPECT_FALSE(ai->enabled());
        ASSERT_TRUE(chase->spawnedCop);
        EXPECT_TRUE(chase->spawnedCop->GetComponent<Cop>());
        // The target drives off: the car stays parked.
        target->transform().SetPosition({0.0f, 0.0f, 120.0f});
        // The target is now far beyond either stopping distance, so a car that could take up the
        // chase again would have its tag or its driving script changed within these seconds.
        world.AdvanceSeconds(4.0f);
        EXPECT_TRUE(car.CompareTag("TrafficCar"));
        EXPECT_FALSE(ai->enabled());
        // The officer is destroyed first because the reference to him is held by the car's own
        // script, which goes with the car. Both must go before the next case starts from the same
        // place.
        DestroyImmediate(chase->spawnedCop.get());
        DestroyImmediate(&car);
    }
}

TEST_F(PoliceCarTest, EachCarBodyTakesTheWheelModelsOfItsOwnControllerOnly) {
    GameObject& first = Car({-10.0f, 0.1f, 0.0f}, 8.0f);
    GameObject& second = Car({10.0f, 0.1f, 0.0f}, 8.0f);
    world.StepFrames(2);
    for (GameObject* car : {&first, &second}) {
        SCOPED_TRACE(car == &first ? "first" : "second");
        const auto& meshes = car->GetComponent<CarController>()->m_WheelMeshes;
        ASSERT_EQ(meshes.size(), 4u);
        for (const auto& mesh : meshes) {
            ASSERT_TRUE(mesh) << "the \"FamilyCarTyre\" model sits on every wheel";
            // With two cars of the same prefab in the scene, a search by model name over the whole
            // scene could hand one car the other's wheels; the parent check catches that.
            EXPECT_TRUE(mesh->transform().IsChildOf(car->transform()));
        }
    }
}

TEST_F(PoliceCarTest, AFarTargetIsReportedOnceAndOnlyToAListener) {
    target->transform().SetPosition({0.0f, 0.0f, 150.0f});
    GameObject& car = Car({0.0f, 0.1f, 0.0f}, 8.0f);
    // A driving car would shorten the 150 units during the test and could leave the out-of-range
    // state.
    car.GetComponent<Rigidbody>()->SetIsKinematic(true);  // held where it stands
    world.AdvanceSeconds(2.0f);
    auto* chase = car.GetComponent<AICarScript>();
    // The flag must stay clear while nobody listens; if it were set here, the listener added below
    // would never get its report.
    EXPECT_FALSE(chase->coolDownEventCalled) << "no listener: the check goes on";
    int reports = 0;
    auto sub = AICarScript::playerOutOfRangeEvent.Subscribe([&reports] { ++reports; });
    // Two more seconds leave time for repeated checks, so exactly one report shows that the flag
    // stops further ones.
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(chase->coolDownEventCalled);
}

TEST_F(PoliceCarTest, CarsFarFromThePlayerGoAtTheNextCheck) {
    // The two cars stand on either side of the limit: at exactly 200 units a car stays, at 201 it
    // goes.
    GameObject& near = Car({200.0f, 0.1f, 0.0f}, 8.0f);
    GameObject& far = Car({0.0f, 0.1f, 201.0f}, 8.0f);
    // Held still, the cars neither drive towards the target nor fall at the edge of the ground, so
    // their distances stay exact.
    for (GameObject* go : {&near, &far}) go->GetComponent<Rigidbody>()->SetIsKinematic(true);
    // The height matches that of the cars. With a difference of 0.1 the near car would be about
    // 200.00003 units away, already past 200 in float.
    target->transform().SetPosition({0.0f, 0.1f, 0.0f});
    // A Ref turns false once its object is destroyed, whereas the plain references must not be
    // used after that.
    const Ref<GameObject> kept(&near), gone(&far);
    world.AdvanceSeconds(2.1f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
}

TEST_F(PoliceCarTest, ACarOnItsSideIsRightedAfterThreeSecondsInAll) {
    struct Case {
        float roll;
        bool reset;
    };
    // One roll on each side of the tilt limit: 90 degrees counts as fallen over, 50 does not.
    for (const Case c : {Case{90.0f, true}, Case{50.0f, false}}) {
        SCOPED_TRACE(c.roll);
        GameObject* car = GameObject::Create("Tilted");
        // The yaw of 30 degrees is there to show that righting the car clears the roll but keeps
        // its heading.
        car->transform().SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(0.0f, 30.0f, c.roll));
        auto* rb = car->AddComponent<Rigidbody>();
        // Without gravity the height can change only through the reset, which lifts the car by 3
        // units, from 5 to 8.
        rb->SetUseGravity(false);
        auto* reset = car->AddComponent<ResetAICarRotationIfTilted>();
        // Just over the three seconds, so the reset has happened once and the levelled car has not
        // begun to count again.
        world.AdvanceSeconds(3.2f);
        if (c.reset) {
            EXPECT_NEAR(car->transform().position().y, 8.0f, 0.05f);
            EXPECT_NEAR(car->transform().eulerAngles().z, 0.0f, 0.01f);
            EXPECT_NEAR(car->transform().eulerAngles().y, 30.0f, 0.01f);
            EXPECT_FLOAT_EQ(reset->resetTime, 0.0f);
        } else {
            EXPECT_NEAR(car->transform().position().y, 5.0f, 0.05f);
            // A tilt below the limit adds no time, so a car leaning at 50 degrees is never
            // righted, however long it leans.
            EXPECT_FLOAT_EQ(reset->resetTime, 0.0f);
        }
        DestroyImmediate(car);
    }
}

TEST_F(PoliceCarTest, TheRoofLightsFlashRedRedBlueBlueThenStayDarkAndTheIconAlternates) {
    // At 10 units the target lies outside the stopping distance of 8, and the car is held in place
    // below, so the chase and its lights go on for the whole test.
    target->transform().SetPosition({0.0f, 0.0f, 10.0f});
    GameObject& car = Car({0.0f, 0.1f, 0.0f}, 8.0f);
    car.GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto* item = car.GetComponentInChildren<platform::minimap::MapItem>(true);
    ASSERT_TRUE(item);
    const Color start = item->color;
    // The icon: its colour at every change, with the time it changed.
    std::vector<std::pair<float, Color>> changes;
    // The lights: the group lit during each step of the pattern (1 red, 2 blue, 0 dark).
    std::map<int, int> groups;
    Color last = start;
    float t = 0.0f;
    PoliceLights* lights = nullptr;
    // 100 frames of 1/60 second make about 1.67 seconds, enough for icon changes near 0.5, 1.0 and
    // 1.5 seconds.
    for (int i = 0; i < 100; ++i) {
        world.StepFrames(1);
        t += 1.0f / 60.0f;
        // The assignment inside the call updates `last` as the change is stored, so each change
        // gives one entry.
        if (!(item->color == last)) changes.emplace_back(t, last = item->color);
        // The search is repeated until it finds the lights, because their object is shown only
        // once the chase is on.
        if (!lights) lights = car.GetComponentInChildren<PoliceLights>();
        // Step 0 means that the pattern has not begun; its steps count from 1 to 12.
        if (!lights || lights->lightNum == 0) continue;
        const bool red = lights->RedLights[0]->enabled(), blue = lights->BlueLights[0]->enabled();
        // Each frame overwrites the entry of its step, so the state in the step's last frame is
        // the one compared.
        groups[lights->lightNum] = red ? 1 : (blue ? 2 : 0);
    }
    ASSERT_TRUE(lights && lights->gameObject().activeSelf()) << "shown in the chase";
    std::vector<int> pattern;
    // A step that was never seen becomes -1, which keeps it apart from a step that was seen dark
    // (0).
    for (int step = 1; step <= 12; ++step) pattern.push_back(groups.count(step) ? groups[step] : -1);
    EXPECT_EQ(pattern, (std::vector<int>{1, 0, 1, 0, 2, 0, 2, 0, 0, 0, 0, 0}));

    ASSERT_GE(changes.size(), 3u);
    EXPECT_NEAR(changes[0].first, 0.5f, 0.05f);
    EXPECT_EQ(changes[0].second, CopMiniMapItemColor::kBlue);
    EXPECT_EQ(changes[1].second, CopMiniMapItemColor::kRed);
    EXPECT_EQ(changes[2].second, CopMiniMapItemColor::kBlue);
    EXPECT_NEAR(changes[2].first - changes[1].first, 0.5f, 0.05f);
}

}  // namespace
