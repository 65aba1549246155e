// The real program in the city, headless: the hero runs forward for three seconds and jumps, and the dumped
// hero section shows where he ended up; he takes the rifle from the HUD and shoots a practice dummy; his fire
// balls hurt the gangsters at the range; in the rope
// demo he ropes onto the building ahead; the kit character ropes onto the wall ahead in its demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

// Fixture for runs of the ROOFTOP_BINARY program. A test writes an input script into dir, hands
// Run a command line with a scene and a dump path, requires a result of 0 and then judges the hero
// by the JSON the program dumped. No game object can be reached from here, so the checks depend on
// the key names in that dump.
class HeroEndToEndTest : public engine::testing::ProgramRunner {
protected:
    HeroEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-hero-e2e-") {}
};

// Sums the squared differences of x, y and z and takes the root: (0, 0, 0) to (3, 0, 4) gives 5.
// Both arguments must be arrays of at least three numbers, because indexing a const json array
// past its end is undefined and get<double> throws on a non-number.
double Distance(const nlohmann::json& a, const nlohmann::json& b) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<double>() - b[i].get<double>(), 2.0);
    return std::sqrt(sum);
}

TEST_F(HeroEndToEndTest, RunningForwardAndJumpingEndsGroundedAndAliveAwayFromTheStart) {
    // First a still run to learn where he stands once settled, then the walk and the jump.
    Write(dir / "still.txt", "");
    ASSERT_EQ(Run("--scene \"OpenWorld 1\" --seconds 1 --script " + (dir / "still.txt").string() +
                  " --dump-state " + (dir / "start.json").string()),
              0)
        << Read(dir / "out.txt");
    // The last argument turns parse exceptions off, so an empty or malformed dump comes back as a
    // discarded value and the next assertion fails with a readable result.
    const auto start = nlohmann::json::parse(Read(dir / "start.json"), nullptr, false);
    ASSERT_FALSE(start.is_discarded());
    // start is const, and operator[] with a missing key is undefined on a const json object, so
    // the key is checked before the comparisons below read it.
    ASSERT_TRUE(start.contains("hero")) << start.dump(2);

    // The stick is held forward from second 1 to 4 and Jump from 4.2 to 4.3. The run lasts 7
    // seconds, which leaves 2.7 to come down before the state is dumped.
    Write(dir / "walk.txt", "1 axis Vertical 1\n4 axis Vertical 0\n4.2 button Jump down\n4.3 button Jump up\n");
    ASSERT_EQ(Run("--scene \"OpenWorld 1\" --seconds 7 --script " + (dir / "walk.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    const auto& hero = state["hero"];
    ASSERT_TRUE(hero.is_object()) << state.dump(2);
    // Distance counts height too, but the last check holds the height change to 0.05, so
    // practically all of these 3 units must be horizontal.
    EXPECT_GE(Distance(hero["position"], start["hero"]["position"]), 3.0) << hero.dump(2);
    EXPECT_TRUE(hero["isGrounded"].get<bool>()) << "landed after the jump";
    EXPECT_FALSE(hero["isDead"].get<bool>());
    EXPECT_DOUBLE_EQ(hero["currentHealth"].get<double>(), 2000.0);
    EXPECT_NEAR(hero["position"][1].get<double>(), start["hero"]["position"][1].get<double>(), 0.05)
        << "back on the sidewalk he started on";
}

TEST_F(HeroEndToEndTest, TheNextWeaponButtonAndFireShootTheRifleIntoAPracticeDummy) {
    // This run gets no --seconds, so the script's quit line ends it. The weapon is taken half a
    // second before Fire1 goes down, and the trigger is then held for one second.
    Write(dir / "shoot.txt",
          "0 wait-scene \"OpenWorld 1\"\n1 tap GameplayCanvas/WeaponButtons/NextWeapon\n1.5 button Fire1 down\n"
          "2.5 button Fire1 up\n3 quit\n");
    ASSERT_EQ(Run("--scene \"OpenWorld 1\" --script " + (dir / "shoot.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    const auto& weapon = state["hero"]["weapon"];
    ASSERT_TRUE(weapon.is_object()) << state["hero"].dump(2);
    EXPECT_EQ(weapon["shopId"], "RF0");
    EXPECT_LT(weapon["magazine"].get<double>(), 30.0);
    EXPECT_DOUBLE_EQ(weapon["reserve"].get<double>(), 120.0) << "no reload yet";
    // A target counts as hurt when its current health is below its own maximum. Exactly one dummy
    // may be hurt: zero means the shots missed, two means they also reached another dummy.
    int hurt = 0;
    for (const auto& target : state["targets"])
        if (target["name"].get<std::string>().starts_with("TargetDummy") &&
            target["currentHealth"].get<double>() < target["maxHealth"].get<double>())
            ++hurt;
    EXPECT_EQ(hurt, 1) << state["targets"].dump(2);
}

TEST_F(HeroEndToEndTest, FireBallsThrownAtTheRangeHurtTheGangstersThere) {
    Write(dir / "fire.txt", "0 wait-scene \"OpenWorld 1\"\n1 button FireThrow down\n1.2 button FireThrow up\n2.5 quit\n");
    ASSERT_EQ(Run("--scene \"OpenWorld 1\" --script " + (dir / "fire.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    // The gangsters are counted apart from the hurt ones, so a range without its three targets
    // fails under its own check and doesn't look like a missed throw.
    int gangsters = 0;
    int hurt = 0;
    for (const auto& target : state["targets"])
        if (target["name"].get<std::string>().starts_with("RangeGangster")) {
            ++gangsters;
            if (target["currentHealth"].get<double>() < target["maxHealth"].get<double>()) ++hurt;
        }
    EXPECT_EQ(gangsters, 3) << state["targets"].dump(2);
    EXPECT_GE(hurt, 1) << state["targets"].dump(2);
}

TEST_F(HeroEndToEndTest, TheRopeAtTheDemoBuildingEndsClimbingItsWall) {
    // Rope is pressed for a tenth of a second, and the 4-second run leaves 3.4 seconds for the
    // flight and for taking hold of the wall.
    Write(dir / "rope.txt", "0.5 button Rope down\n0.6 button Rope up\n");
    ASSERT_EQ(Run("--scene RopeDemo --seconds 4 --script " + (dir / "rope.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["activeScene"], "RopeDemo");
    const auto& hero = state["hero"];
    ASSERT_TRUE(hero.is_object()) << state.dump(2);
    EXPECT_TRUE(hero["isClimbing"].get<bool>()) << hero.dump(2);
    // Climbing alone could be true while the rope is still busy. The inactive flag, the Default
    // state and the hidden line together show that the rope has finished.
    EXPECT_FALSE(hero["isRopeActive"].get<bool>());
    EXPECT_FALSE(hero["isDead"].get<bool>());
    EXPECT_EQ(hero["rope"]["state"], "Default");
    EXPECT_FALSE(hero["rope"]["lineShown"].get<bool>());
    // On the wall 10 m ahead, off the ground, facing it.
    EXPECT_NEAR(hero["position"][2].get<double>(), 9.6, 0.2);
    EXPECT_GT(hero["position"][1].get<double>(), 1.0);
    // fmod keeps the sign of its dividend, so 360 is added first to bring a small negative yaw
    // into 0 to 360. A yaw of -1 becomes 359, and the smaller of 359 and 1 is the 1 degree he is
    // off.
    const double yaw = std::fmod(hero["yaw"].get<double>() + 360.0, 360.0);
    EXPECT_LT(std::min(yaw, 360.0 - yaw), 2.0);
}

}  // namespace

namespace {

// Runs the program the same way for the kit scenes, whose state is read from the dump's "kit"
// section instead of "hero".
class KitEndToEndTest : public engine::testing::ProgramRunner {
protected:
    KitEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-kit-e2e-") {}
};

TEST_F(KitEndToEndTest, TheRopeButtonFacingTheBuildingAheadLeavesTheKitCharacterClimbing) {
    // The rope is started by a tap on the HUD element here, not by the Rope button as in the
    // hero's demo, so the HUD wiring is covered as well.
    Write(dir / "rope.txt", "0.5 tap KitHud/Rope\n4 quit\n");
    ASSERT_EQ(Run("--scene KitHeroDemo --script " + (dir / "rope.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    const auto& kit = state["kit"];
    ASSERT_TRUE(kit.is_object()) << state.dump(2);
    EXPECT_TRUE(kit["climbing"].get<bool>()) << kit.dump(2);
    EXPECT_EQ(kit["ropeShootState"], "Default");
    EXPECT_GT(kit["position"][2].get<double>(), 13.0) << "at the wall 15 m ahead";
}

TEST_F(KitEndToEndTest, TheTutorialDemoRunsFiveSeconds) {
    // Without a script or a dump, the run's result is the one thing checked: the scene must load,
    // run and exit with 0.
    EXPECT_EQ(Run("--scene KitTutorialDemo --seconds 5"), 0) << Read(dir / "out.txt");
}

}  // namespace
