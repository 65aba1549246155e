// The real program in "PoliceDemo", headless: the hero shoots the pedestrian ahead of him; a police car comes
// from behind and stops by him with an officer out; in the second run he then drives off in the car ahead of
// him until the officer reports him out of range, and the wanted level cools down to 0.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

constexpr const char* kKill =
    "0 wait-scene PoliceDemo\n1 tap GameplayCanvas/WeaponButtons/NextWeapon\n1.5 button Fire1 down\n"
    "3 button Fire1 up\n";

class PoliceEndToEndTest : public engine::testing::ProgramRunner {
protected:
    PoliceEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-police-e2e-") {}

    nlohmann::json RunDemo(const std::string& script) {
        Write(dir / "police.txt", script);
        EXPECT_EQ(Run("--scene PoliceDemo --script " + (dir / "police.txt").string() + " --dump-state " +
                      (dir / "state.json").string()),
                  0)
            << Read(dir / "out.txt");
        const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
        EXPECT_FALSE(state.is_discarded());
        return state.is_discarded() ? nlohmann::json::object() : state["city"];
    }
};

TEST_F(PoliceEndToEndTest, KillingThePedestrianBringsOnePoliceCarThatStopsByTheHeroAndLetsAnOfficerOut) {
    const nlohmann::json city = RunDemo(std::string(kKill) + "16 quit\n");
    ASSERT_TRUE(city.is_object());
    EXPECT_EQ(city["wantedLevel"], 1) << city.dump(2);
    EXPECT_EQ(city["stars"], 1);
    EXPECT_EQ(city["livePoliceCars"], 1);
    EXPECT_EQ(city["stoppedPoliceCars"], 1);
    EXPECT_EQ(city["officersOnFoot"], 1);
    ASSERT_EQ(city["policeCars"].size(), 1u);
    const auto& car = city["policeCars"][0];
    const auto& player = city["player"];
    const float dx = car["position"][0].get<float>() - player[0].get<float>();
    const float dz = car["position"][2].get<float>() - player[2].get<float>();
    EXPECT_LT(dx * dx + dz * dz, 9.0f * 9.0f) << "the first car of a wave stops 8 units from him";
}

TEST_F(PoliceEndToEndTest, DrivingAwayUntilTheOfficerReportsHimOutOfRangeCoolsTheLevelToZero) {
    const nlohmann::json city = RunDemo(std::string(kKill) +
                                        "10 axis Vertical 1\n10.8 axis Vertical 0\n12 tap VehicleHud/GetInCar\n"
                                        "16 key W down\n30 key W up\n36 quit\n");
    ASSERT_TRUE(city.is_object());
    EXPECT_EQ(city["wantedLevel"], 0) << city.dump(2);
    EXPECT_EQ(city["livePoliceCars"], 0) << "the cool-down despawns the police";
    EXPECT_EQ(city["spawnedCops"], 0);
}

}  // namespace
