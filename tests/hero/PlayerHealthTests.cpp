// The bike's health (warning, fail once, the bar) and the respawn at the hospital after the hero's death.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/HudPanelHandler.h"
#include "core/KELUIPanel.h"
#include "core/KelMessagingSystem.h"
#include "core/LocalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/Health.h"
#include "hero/PlayerHealth.h"
#include "hero/PlayerManager.h"
#include "hero/PlayerSpawnScript.h"
#include "quests/QuestManagerScript.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class PlayerHealthTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // The fill image the HUD handler points at; tests read the health bar through it.
    engine::ui::Image* bar = nullptr;
    LocalGameManager* manager = nullptr;

    // Looks the panel up anew on each call and returns the text on its "heading" child. An unknown
    // panel gives null, which the first test asserts against before it dereferences the result; a
    // panel that is found must have that child.
    engine::ui::Text* Heading(const char* panelName) {
        KELUIPanel* panel = KelMessagingSystem::Instance()->FindPanel(panelName);
        return panel ? panel->transform().Find("heading")->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    }

    // Builds the path from a bike's health to the screen: the permanent UI instance leads to the
    // HUD, and the HUD to the fill image. Content is registered before "Messages" is placed, since
    // placing goes by name. The closing frame lets the new components start before a test uses
    // them.
    void SetUp() override {
        GameObject* hudGo = GameObject::CreateWith<engine::ui::RectTransform>("Hud");
        auto* hud = hudGo->AddComponent<HudPanelHandler>();
        bar = GameObject::CreateWith<engine::ui::RectTransform>("PowerFill", &hudGo->transform())
                  ->AddComponent<engine::ui::Image>();
        // A starting value that neither a full bar nor the 0.5 expected later could produce, so an
        // untouched fill can be recognised.
        bar->SetFillAmount(0.7f);
        hud->powerPanelFiller = bar;
        auto* permanent = GameObject::Create("PermanentUI")->AddComponent<PermenentUIPanelHandler>();
        permanent->hud = hud;
        PermenentUIPanelHandler::Instance = permanent;
        content::ContentRegistry::RegisterAll();
        content::Place("Messages");
        manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        world.StepFrames(1);
    }
};

// Health runs 1000, 400, -200: both hits warn, but the level fails just on the second, which takes
// the value below zero. The result is not clamped at zero.
TEST_F(PlayerHealthTest, TwoHitsOfSixHundredOnABikeAtAThousandWarnTwiceAndFailOnce) {
    auto* bike = GameObject::Create("Bike")->AddComponent<PlayerHealth>();
    bike->totalHealth = 1000.0f;
    bike->currentHealth = 1000.0f;
    world.StepFrames(1);
    ASSERT_TRUE(Heading("OnScreenMessageTop"));
    int warnings = 0;
    for (int hit = 0; hit < 2; ++hit) {
        world.AdvanceSeconds(2.0f);
        // Clearing the heading before the hit means that a warning found afterwards was written by
        // this hit and is not left from the one before.
        Heading("OnScreenMessageTop")->text = "";
        bike->ApplyDamage(600);
        world.StepFrames(2);
        if (Heading("OnScreenMessageTop")->text == PlayerHealth::kTakingDamageMessage) ++warnings;
        EXPECT_EQ(manager->isLevelFailed, hit == 1) << "hit " << hit;
    }
    EXPECT_EQ(warnings, 2);
    EXPECT_FLOAT_EQ(bike->currentHealth, -200.0f);

    // A third hit on the dead bike neither warns nor fails again.
    manager->isLevelFailed = false;
    // The fail flag was reset by hand, so a second failure would show. This hit goes in through
    // TakeDamage rather than ApplyDamage, and the health stays at -200 instead of dropping to
    // -800.
    world.AdvanceSeconds(2.0f);
    Heading("OnScreenMessageTop")->text = "";
    bike->TakeDamage(600);
    world.StepFrames(2);
    EXPECT_FALSE(manager->isLevelFailed);
    EXPECT_EQ(Heading("OnScreenMessageTop")->text, "");
    EXPECT_FLOAT_EQ(bike->currentHealth, -200.0f);
}

// The fill is current over total, so a total of zero gives no ratio and the bar stays at 0.7. With
// a total of 1000 the same 500 gives 0.5; the long wait and the tolerance leave room for a fill
// that moves there gradually.
TEST_F(PlayerHealthTest, TheBarFollowsTheHealthAndHoldsWithoutATotal) {
    auto* bike = GameObject::Create("Bike")->AddComponent<PlayerHealth>();
    bike->totalHealth = 0.0f;
    bike->currentHealth = 500.0f;
    world.AdvanceSeconds(5.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.7f) << "no total: the fill is kept";
    bike->totalHealth = 1000.0f;
    world.AdvanceSeconds(10.0f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
}

// Adds to the health fixture what a respawn touches: a hero with 100 health, the fail panel, and
// two places far enough apart on x (5 and -80) that one coordinate tells where he is.
class RespawnTest : public PlayerHealthTest {
protected:
    GameObject* hero = nullptr;
    QRV::Health* heroHealth = nullptr;
    PlayerSpawnScript* spawn = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        PlayerHealthTest::SetUp();
        ui = GameObject::Create("HUD")->AddComponent<UIManager>();
        ui->levelFail = GameObject::Create("LevelFail");
        ui->levelFail->SetActive(false);
        hero = GameObject::Create("Hero");
        heroHealth = hero->AddComponent<QRV::Health>();
        heroHealth->maxHealth = 100.0f;
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        players->robot = hero;
        GameObject* home = GameObject::Create("Home");
        home->transform().SetPosition(Vector3(5, 0, 5));
        GameObject* hospital = GameObject::Create("Hospital");
        hospital->transform().SetPosition(Vector3(-80, 0, 40));
        GameObject* spawnGo = GameObject::Create("PlayerSpawn");
        // Kept inactive until the hero and both places are assigned, so that code run on waking
        // finds them; the hero is moved home at that point.
        spawnGo->SetActive(false);
        spawn = spawnGo->AddComponent<PlayerSpawnScript>();
        spawn->robot = hero;
        spawn->playerHomePosition = home;
        spawn->playerHospitalPosition = hospital;
        spawnGo->SetActive(true);
        world.StepFrames(1);
    }
};

TEST_F(RespawnTest, SevenSecondsAfterDeathTheHeroIsBackAtTheHospitalAliveWithTheQuestFailed) {
    EXPECT_NEAR(hero->transform().position().x, 5.0f, 1e-4f) << "home when the scene wakes";
    auto* quests = GameObject::Create("QuestManager")->AddComponent<QuestManagerScript>();
    quests->activeCustomQuest = GameObject::Create("RescueQuest")->AddComponent<QuestScript>();
    quests->activeCustomQuest->questName = "Rescue";
    std::vector<std::string> order;
    // The checks sit inside the handler because the order matters: listeners must already find the
    // hero moved, healed and the panel down. Checking after the wait would not show whether that
    // happened before or after the event.
    auto respawned = PlayerSpawnScript::playerRespawnedAfterDeathEvent.Subscribe([&] {
        order.push_back(hero->transform().position().x < -79.0f ? "respawned at hospital" : "respawned elsewhere");
        EXPECT_FALSE(ui->levelFail->activeSelf()) << "the fail panel is down before the event";
        EXPECT_GT(heroHealth->currentHealth, 0.0f) << "healed before the event";
    });

    // The test takes the steps of a death itself: lethal damage, the level failure that raises the
    // panel, then OnDead, which starts the wait.
    heroHealth->ApplyDamage(1000.0f, false, Vector3());
    manager->Fail(LevelFailWajah::healthDown);
    spawn->OnDead(&hero->transform());
    EXPECT_TRUE(ui->levelFail->activeSelf());
    // 6.5 seconds falls short of the 7 second wait; one more second brings the total to 7.5 and
    // past it.
    world.AdvanceSeconds(6.5f);
    EXPECT_TRUE(order.empty()) << "not before 7 s";
    EXPECT_TRUE(ui->levelFail->activeSelf());
    world.AdvanceSeconds(1.0f);
    // Comparing the whole list also proves that the event came exactly once.
    ASSERT_EQ(order, std::vector<std::string>{"respawned at hospital"});
    EXPECT_FALSE(manager->isLevelFailed);
    // The quest's name is kept in the spawn script while the active quest is cleared, so the
    // message can still name it.
    EXPECT_EQ(spawn->abortedQuestName, "Rescue");
    EXPECT_EQ(quests->activeCustomQuest.get(), nullptr);
    world.StepFrames(2);
    EXPECT_EQ(Heading("OnScreenMessageMid")->text, "Rescue FAILED!");

    heroHealth->ApplyDamage(10.0f, false, Vector3());
    // 100 - 10 = 90: the respawn healed him to his maximum and also ended the dead state, which
    // would otherwise keep damage from counting.
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, 90.0f) << "he can be hurt again";
}

// OnDead gets no transform and there is no quest to abort, yet the hero is still moved and the
// event is raised once.
TEST_F(RespawnTest, WithoutAQuestManagerTheRespawnStillCompletes) {
    int respawns = 0;
    auto respawned = PlayerSpawnScript::playerRespawnedAfterDeathEvent.Subscribe([&] { ++respawns; });
    spawn->OnDead(nullptr);
    world.AdvanceSeconds(7.5f);
    EXPECT_EQ(respawns, 1);
    EXPECT_NEAR(hero->transform().position().x, -80.0f, 1e-4f);
    world.StepFrames(2);
    EXPECT_EQ(Heading("OnScreenMessageMid")->text, " FAILED!") << "the empty quest name keeps its blank";
}

}  // namespace
