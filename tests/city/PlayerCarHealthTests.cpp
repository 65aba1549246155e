// The driven car's health: hits by the message "ApplyDamage", the warning, the level fail and the power bar.
#include <gtest/gtest.h>

#include "city/PlayerCarHealth.h"
#include "content/ContentRegistry.h"
#include "core/KELUIPanel.h"
#include "core/KelMessagingSystem.h"
#include "engine/ui/Text.h"
#include "core/HudPanelHandler.h"
#include "core/LocalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// A fixture that builds by hand the objects a hit touches. The health component is never given the
// bar: the link made here runs from the static PermenentUIPanelHandler::Instance through its hud
// to powerPanelFiller. The message panels come from the "Messages" content, and the manager object
// is there to take the level fail.
class PlayerCarHealthTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* car = nullptr;
    PlayerCarHealth* health = nullptr;
    engine::ui::Image* bar = nullptr;
    LocalGameManager* manager = nullptr;

    // The heading the top message panel shows, cleared by the test between hits.
    engine::ui::Text* TopHeading() {
        // The panel is looked up afresh on each call, and a missing one gives null, so a test can
        // assert the heading once before it reads the text.
        KELUIPanel* panel = KelMessagingSystem::Instance()->FindPanel("OnScreenMessageTop");
        return panel ? panel->transform().Find("heading")->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    }

    void SetUp() override {
        GameObject* hudGo = GameObject::CreateWith<engine::ui::RectTransform>("Hud");
        auto* hud = hudGo->AddComponent<HudPanelHandler>();
        bar = GameObject::CreateWith<engine::ui::RectTransform>("PowerFill", &hudGo->transform())
                  ->AddComponent<engine::ui::Image>();
        // The bar starts full, so a test that expects 0.5 or 0 proves that the component moved it.
        bar->SetFillAmount(1.0f);
        hud->powerPanelFiller = bar;
        auto* permanent = GameObject::Create("PermanentUI")->AddComponent<PermenentUIPanelHandler>();
        permanent->hud = hud;
        PermenentUIPanelHandler::Instance = permanent;
        content::ContentRegistry::RegisterAll();
        content::Place("Messages");
        manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        car = GameObject::Create("PlayerCar");
        health = car->AddComponent<PlayerCarHealth>();
        // The total is set before the first frame is stepped, so the pool is 100 when the first
        // hit comes: a hit of 50 must leave 50.
        health->totalHealth = 100.0f;
        world.StepFrames(1);
    }
};

TEST_F(PlayerCarHealthTest, HalfTheHealthSettlesTheBarAtHalf) {
    car->SendMessage("ApplyDamage", 50);
    EXPECT_FLOAT_EQ(health->currentHealth, 50.0f);
    // The bar is checked only after it has had time to settle; the health itself is checked right
    // after the message. The settled fill is 50 / 100 = 0.5.
    world.AdvanceSeconds(10.0f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
}

TEST_F(PlayerCarHealthTest, AHitOfExactlyTheRestFailsOnceAndTheNextShowsNothing) {
    ASSERT_TRUE(TopHeading());
    car->SendMessage("ApplyDamage", 30);
    world.StepFrames(2);
    EXPECT_EQ(TopHeading()->text, "Taking Damage!");
    EXPECT_FALSE(manager->isLevelFailed);

    world.AdvanceSeconds(2.0f);
    // The first hit left 100 - 30 = 70, so this one takes the pool to exactly 0, the edge at which
    // the level has to fail.
    car->SendMessage("ApplyDamage", 70);
    EXPECT_FLOAT_EQ(health->currentHealth, 0.0f);
    EXPECT_TRUE(manager->isLevelFailed);
    EXPECT_EQ(manager->levelFail, LevelFailWajah::healthDown);

    // A revive clears the fail; a hit on the empty pool neither fails again nor warns.
    world.AdvanceSeconds(2.0f);
    // Both traces of the earlier hits are wiped by hand, so whatever shows after the next hit can
    // only come from that hit.
    manager->isLevelFailed = false;
    TopHeading()->text = "";
    car->SendMessage("ApplyDamage", 10);
    world.StepFrames(2);
    EXPECT_FALSE(manager->isLevelFailed);
    EXPECT_EQ(TopHeading()->text, "");
    EXPECT_FLOAT_EQ(health->currentHealth, 0.0f);
}

TEST_F(PlayerCarHealthTest, ANonPositiveTotalLogsOnceAndShowsAnEmptyBar) {
    // The total drops to 0 on a component that has already run a frame with 100, so the check has
    // to work during play and not just at the start.
    health->totalHealth = 0.0f;
    engine::Debug::ClearCapture();
    // Five seconds cover many frames, so a count of one shows that the message is not logged again
    // on each update.
    world.AdvanceSeconds(5.0f);
    int lines = 0;
    for (const auto& line : engine::Debug::Captured())
        if (line.text.find("total car health of 0 or less") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_NEAR(bar->fillAmount(), 0.0f, 0.01f);
}

}  // namespace
