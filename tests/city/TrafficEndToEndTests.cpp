// The real program in "TrafficDemo", headless: the hero takes the rifle and shoots the van ahead of him and the
// pedestrian behind it. The dump shows the wreck, the dead pedestrian, the street life kept round him and the
// pedestrian's 50 coins credited once the floating texts' delay has run out (the van pays only in the city).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class TrafficEndToEndTest : public engine::testing::ProgramRunner {
protected:
    TrafficEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-traffic-e2e-") {}
};

TEST_F(TrafficEndToEndTest, ShootingTheVanAndThePedestrianLeavesAWreckADeadBodyAndFiftyCoins) {
    Write(dir / "shoot.txt",
          "0 wait-scene TrafficDemo\n1 tap GameplayCanvas/WeaponButtons/NextWeapon\n1.5 button Fire1 down\n"
          "3 button Fire1 up\n6.5 quit\n");
    ASSERT_EQ(Run("--scene TrafficDemo --script " + (dir / "shoot.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    const auto& city = state["city"];
    ASSERT_TRUE(city.is_object()) << state.dump(2);
    EXPECT_EQ(city["wrecks"], 1) << city.dump(2);
    EXPECT_EQ(city["deadPedestrians"], 1);
    EXPECT_EQ(city["liveCars"], 12) << "the dozen cars the demo keeps round the hero";
    EXPECT_GE(city["livePedestrians"].get<int>(), 2);
    ASSERT_TRUE(state["preferences"].contains("CurrentCoins")) << state["preferences"].dump(2);
    EXPECT_EQ(state["preferences"]["CurrentCoins"]["value"], 50);
}

}  // namespace
