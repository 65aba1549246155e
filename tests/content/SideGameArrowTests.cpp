// The side game's scenes give their level manager edge arrows: the mission's patrols register as they are
// placed, the zombie mode's first four zombies as they spawn, and both scenes show and hide them through one group.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "sidegame/GameManager.h"
#include "tests/engine/testing/World.h"

namespace {

TEST(SideGameArrowTest, BothScenesWireTheArrowsAndTheMissionPatrolsRegister) {
    struct Case {
        const char* scene;
        std::size_t registered;
    };
    engine::testing::World world;
    for (const Case c : {Case{"GamePlay", 4}, Case{"ZombieMode", 4}}) {
        SCOPED_TRACE(c.scene);
        world.Restart();
        content::ContentRegistry::RegisterAll();
        world.LoadScene(c.scene);
        world.StepFrames(1);
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->indicator && manager->offscreenGroup);
        EXPECT_EQ(manager->indicator->cam.get(), manager->mainCamForOffscreenIndicator.get());
        EXPECT_EQ(manager->indicator->count(), c.registered);
        EXPECT_FALSE(manager->offscreenGroup->blocksRaycasts) << "the arrows never take a tap";
    }
}

}  // namespace
