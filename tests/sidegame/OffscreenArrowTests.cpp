// The level's edge arrows: an enemy registers when shown and loses its arrow and marker when it dies.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/OffscreenIndicatorEnemies.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Takes one enemy of each listed kind from hidden to shown to dead, and reads the arrow count from
// the indicator that the level's manager holds. Activation adds the arrow; lethal damage removes
// both the arrow and the enemy's marker component. The two kinds differ only in the
// remaining-enemies count, which a Helper's death leaves alone.
TEST(OffscreenArrowTest, AnEnemyRegistersWhenShownAndItsDeathRemovesArrowAndMarker) {
    engine::testing::World world;
    GameObject* level = GameObject::Create("Level");
    auto* manager = level->AddComponent<GameManager>();
    GameObject* canvas = GameObject::Create("Canvas");
    engine::ui::MakeScreenCanvas(*canvas);
    auto& group = engine::ui::CreateRect("Arrows", canvas->transform(), {0, 0}, {0, 0});
    manager->indicator = group.gameObject().AddComponent<platform::offscreen::OffScreenIndicator>();

    struct Case {
        CivilianType kind;
        bool counted;
    };
    for (const Case c : {Case{CivilianType::ENEMEY, true}, Case{CivilianType::Helper, false}}) {
        // Set again for each kind, so one death reads as 4 when it counts and 5 when it does not.
        manager->currentRemaingEnemies = 5;
        GameObject* enemy = GameObject::Create("Enemy");
        enemy->SetActive(false);
        auto* health = enemy->AddComponent<EnemyHealthManager>();
        health->civilianType = c.kind;
        health->health = 50;
        enemy->AddComponent<OffscreenIndicatorEnemies>()->indicatorRef = 1;
        EXPECT_EQ(manager->indicator->count(), 0u) << "hidden enemies are not pointed at";
        enemy->SetActive(true);
        EXPECT_EQ(manager->indicator->count(), 1u);

        // Twice the enemy's 50 health, so a single hit kills. The frame that follows gives the
        // removal time to finish before the marker is looked up.
        health->ApplyDamage(100, false);
        world.StepFrames(1);
        EXPECT_EQ(manager->indicator->count(), 0u);
        EXPECT_EQ(enemy->GetComponent<OffscreenIndicatorEnemies>(), nullptr) << "the marker goes with the arrow";
        EXPECT_EQ(manager->currentRemaingEnemies, c.counted ? 4 : 5);
    }
}

}  // namespace
