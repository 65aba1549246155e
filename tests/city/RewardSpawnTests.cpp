// The city's reward buttons in the pause menu, served by the stand-in ad network: a rewarded video for a car
// or the police helicopter brings it beside the hero once the video grants its reward.
#include <gtest/gtest.h>

#include "city/GetInOutVehicleManager.h"
#include "city/VehicleComponents.h"
#include "content/ContentRegistry.h"
#include "core/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "hero/PlayerManager.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Follows both rewards through the whole chain: the button is tapped in the open pause menu,
// nothing comes while the video is pending, and the spawn follows the grant. The test double
// decides when a video is ready and when it pays out, so the moment between tap and reward can be
// checked.
TEST(RewardSpawnTest, ARewardedVideoSpawnsACarAndTheHelicopterBesideTheHero) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    world.LoadScene("OpenWorld 1");
    world.StepFrames(2);
    GamePlayManager* pause = GamePlayManager::instance.get();
    ASSERT_TRUE(pause);
    ASSERT_EQ(pause->carsToSpawn.size(), 2u);
    GameObject* helicopter = GameObject::FindWithTag(GamePlayManager::kHelicopterTag);
    ASSERT_TRUE(helicopter);
    const engine::Transform& hero = PlayerManager::instance->robot->transform();
    auto near = [&hero](const GameObject& go) { return (go.transform().position() - hero.position()).magnitude(); };
    // The large distance beforehand gives the later check of under 20 units its meaning.
    EXPECT_GT(near(*helicopter), 100.0f) << "it waits on the airfield";

    menutest::AdDouble ads;
    // The reward buttons belong to the pause menu, so it has to be open before they can be tapped.
    pause->OnPause(true);
    ads.SetVideoReady(true);
    // Counts only clones of the parked car within 15 units of the hero, so the helicopter and cars
    // elsewhere in the city do not disturb the result.
    auto carsBesideHero = [&near] {
        int n = 0;
        for (VehicleComponents* car : engine::FindObjectsOfType<VehicleComponents>())
            if (car->gameObject().name() == "ParkedCar(Clone)" && near(car->gameObject()) < 15.0f) ++n;
        return n;
    };
    // The scene may already have such a car near the hero, so the test compares with this count
    // and not with 0.
    const int before = carsBesideHero();
    ASSERT_TRUE(world.Tap("HUD/Pause/Rewards/FreeCar"));
    world.StepFrames(1);
    EXPECT_EQ(carsBesideHero(), before) << "not before the reward";
    ads.Grant();
    world.StepFrames(1);
    EXPECT_EQ(carsBesideHero(), before + 1);

    ads.SetVideoReady(true);
    ASSERT_TRUE(world.Tap("HUD/Pause/Rewards/Helicopter"));
    world.StepFrames(1);
    ads.Grant();
    world.StepFrames(1);
    // The pointer was taken before the reward, so this shows that the waiting helicopter itself
    // was moved and not that a second one was made.
    EXPECT_LT(near(*helicopter), 20.0f);
    EXPECT_NEAR(helicopter->transform().eulerAngles().y, 270.0f, 0.5f);
}

TEST(RewardSpawnTest, AnOfferedCarsGetInOpensItsOfferAndDoesNotPutTheHeroIn) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    world.LoadScene("OpenWorld 1");
    world.StepFrames(2);
    GameObject* offered = GameObject::Find("OfferedCar");
    ASSERT_TRUE(offered);
    GameObject& hero = *PlayerManager::instance->robot.get();
    // Places the hero's origin one unit below the trigger's centre, so he stands inside the offer
    // without walking there.
    hero.transform().SetPosition(offered->transform().Find("OfferTrigger")->position() - engine::Vector3(0, 1, 0));
    // The trigger needs a few frames to notice him before the button can be tapped.
    world.StepFrames(3);
    ASSERT_TRUE(world.Tap("VehicleHud/GetInCar"));
    world.StepFrames(2);
    EXPECT_TRUE(GamePlayManager::instance->EnvCarPopUp->activeInHierarchy());
    // Getting in could also begin late, so the hero is checked again after two seconds and not
    // just when the offer opens.
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(hero.transform().parent(), nullptr) << "not seated in the car";
    EXPECT_FALSE(GetInOutVehicleManager::instance->driving);
}

}  // namespace
