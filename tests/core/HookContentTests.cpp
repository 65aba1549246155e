// The hooks where the scenes put them: the HUD's new-vehicle badge waits for the intro quest, every gang member
// carries the death hook, and the view demo's cloaked model draws with the material the cloak fades.
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/city/EnemyPrefabs.h"
#include "core/Invisibility_Cloak.h"
#include "core/NewVehicleCheck.h"
#include "core/SpawnPickupsOnDeath.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// Runs once with the quest pref at 0 and once at 1, and the badge is active only for 1.
TEST(HookContentTest, TheNewVehicleBadgeShowsOnlyOnceTheIntroQuestIsDone) {
    for (const int done : {0, 1}) {
        // A new world for each value keeps the first canvas and its badge out of the second pass.
        engine::testing::World world;
        // Stored before the canvas is placed, so the value is there when the badge first looks for
        // it.
        PlayerPrefs::SetInt(NewVehicleCheck::kIntroQuestPref, done);
        GameObject& canvas = content::Place("GameplayCanvas");
        world.StepFrames(1);
        Transform* badge = canvas.transform().Find("RobotToFlying/NewVehicleBadge");
        ASSERT_NE(badge, nullptr);
        // Shows that the badge carries the component that decides its visibility. Otherwise the
        // active flag might only reflect how the prefab was built.
        EXPECT_NE(badge->gameObject().GetComponent<NewVehicleCheck>(), nullptr);
        EXPECT_EQ(badge->gameObject().activeSelf(), done == 1) << "IntroQuestCompleted " << done;
    }
}

TEST(HookContentTest, AGangMemberHooksItsDeath) {
    engine::testing::World world;
    GameObject& gangster = content::Place(content::city::kGangsterPrefab);
    world.StepFrames(1);
    auto* hook = gangster.GetComponent<SpawnPickupsOnDeath>();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->spawnerType, SpawnerType::GANGSTER);
    // Having the component is not enough. After one frame it must also report that it is attached
    // to the death it waits for.
    EXPECT_TRUE(hook->hooked());
}

TEST(HookContentTest, TheCloakedModelDrawsWithTheMaterialTheCloakFades) {
    engine::testing::World world;
    GameObject& character = content::Place("ViewDemoCharacter");
    world.StepFrames(1);
    auto* cloak = character.GetComponent<Invisibility_Cloak>();
    // Checks the whole chain of references before the lines below follow it.
    ASSERT_TRUE(cloak && cloak->characterCloaked && cloak->cloakMaterial);
    auto* renderer = cloak->characterCloaked->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares the material object itself. The cloak fades its own material, so a renderer using
    // another one would show no change.
    EXPECT_EQ(renderer->sharedMaterial(), cloak->cloakMaterial);
    world.PressButton("Fire1");
    // Forty frames give the fade time to bring red below 0.5. The model must still be active, so
    // the change comes from the tint and not from hiding it.
    world.StepFrames(40);
    EXPECT_TRUE(cloak->characterCloaked->activeSelf());
    EXPECT_LT(renderer->sharedMaterial()->GetColor("_Tint").r, 0.5f);
}

}  // namespace
