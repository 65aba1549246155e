/*
 * Checks the hero's health from the first hit to death and healing, and the bar that displays it.
 * Damage goes in through ApplyDamage, and the results are read both from currentHealth and from
 * the damaged, dead and healed events. The order matters: maxHealth has to be set before the first
 * frame, which fills currentHealth from it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "hero/HealthUIUpdater.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroTestKit.h"

namespace {

struct HealthCase {
    const char* name;
    float maxHealth;
    std::vector<float> hits;
    // One entry for each hit that is reported, so a hit that is ignored after death adds nothing
    // here.
    std::vector<float> seenOnDamaged;  // currentHealth as OnDamaged subscribers see it
    int deaths;
    float finalHealth;
};

class HealthTest : public ::testing::TestWithParam<HealthCase> {
protected:
    engine::testing::World world;
};

TEST_P(HealthTest, HitsDamageKillOnceAndClamp) {
    const HealthCase& c = GetParam();
    auto* go = engine::GameObject::Create("Hero");
    auto* health = go->AddComponent<QRV::Health>();
    health->maxHealth = c.maxHealth;
    world.StepFrames(1);
    ASSERT_FLOAT_EQ(health->currentHealth, c.maxHealth) << "full when it starts";
    std::vector<float> seen;
    std::vector<std::string> order;
    // Counted rather than kept as a flag, so a second death report would fail the test.
    int deaths = 0;
    bool lastFire = false;
    auto s1 = health->OnDamaged.Subscribe([&] {
        // The value is read inside the callback because it may be clamped right after it, which a
        // check made after the hit could not show.
        seen.push_back(health->currentHealth);
        order.push_back("damaged");
    });
    auto s2 = health->OnDead.Subscribe([&](bool fire) {
        ++deaths;
        lastFire = fire;
        order.push_back("dead");
    });
    QRV::IHitable* hitable = go->GetComponent<QRV::IHitable>();
    ASSERT_NE(hitable, nullptr) << "attackers find it as the damage interface";
    for (float hit : c.hits) hitable->ApplyDamage(hit, true, {});
    EXPECT_EQ(seen, c.seenOnDamaged);
    EXPECT_EQ(deaths, c.deaths);
    if (deaths) {
        EXPECT_TRUE(lastFire);
        auto lastDamaged = std::find(order.rbegin(), order.rend(), "damaged");
        EXPECT_EQ(order.back(), "dead") << "the death comes after the hit's damage callback";
        EXPECT_NE(lastDamaged, order.rend());
    }
    EXPECT_FLOAT_EQ(health->currentHealth, c.finalHealth);
}

// Subscribers see the raw result and the clamp follows. An overkill goes 100 - 30 = 70, then 70 -
// 120 = -50, and ends at 0. A negative hit heals: 70 + 50 = 120 is seen, then cut to the maximum
// of 100. In the first row the hit of 10 lands after death, so it adds neither a damage entry nor
// a second death.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthTest,
    ::testing::Values(HealthCase{"ExactRemainderKillsAndLaterHitsDoNothing", 100, {60, 40, 10}, {40, 0}, 1, 0},
                      HealthCase{"OverkillShowsNegativeThenReadsZero", 100, {30, 120}, {70, -50}, 1, 0},
                      HealthCase{"NegativeHitHealsUpToMax", 100, {30, -50}, {70, 120}, 0, 100},
                      HealthCase{"PlainHitsStayAlive", 100, {10, 10}, {90, 80}, 0, 80}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(HealthHealTest, HealRefillsAndMakesTheHeroMortalAgain) {
    engine::testing::World world;
    auto* health = engine::GameObject::Create("Hero")->AddComponent<QRV::Health>();
    world.StepFrames(1);
    int deaths = 0, heals = 0;
    auto s1 = health->OnDead.Subscribe([&](bool) { ++deaths; });
    auto s2 = health->OnHealed.Subscribe([&] { ++heals; });
    health->ApplyDamage(100, false, {});
    health->HealPlayer();
    EXPECT_FLOAT_EQ(health->currentHealth, 100.0f);
    // A dead hero ignores hits, so a second death can be counted only if healing has lifted that
    // state as well as refilled the health.
    health->ApplyDamage(100, false, {});
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(heals, 1);
}

TEST(HealthUIUpdaterTest, TheBarFollowsHealthAfterTheFrameUpdates) {
    engine::testing::World world;
    auto* go = engine::GameObject::Create("Hero");
    auto* health = go->AddComponent<QRV::Health>();
    health->maxHealth = 200;
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Image>();
    auto* ui = go->AddComponent<QRV::HealthUIUpdater>();
    ui->healthUI = bar;
    world.StepFrames(1);
    health->ApplyDamage(50, false, {});
    // The bar is updated during a frame and not by the hit itself, so one has to pass. 200 - 50
    // leaves 150, and 150 / 200 = 0.75.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.75f);
}

}  // namespace
