// The real program in "CarDemo": the hero walks to the saloon, taps GET IN, drives for five seconds and gets
// out; the state dump shows the car moved and parked and the hero on foot beside it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

// Starts the built program with a script of timed inputs and judges the run by the JSON state it
// dumps. RunDemo writes the script, passes its path and the dump path on the command line, and
// returns the parsed dump, whose "vehicle" object the tests read. Both scripts share the same
// walk, which must end where the get-in button can be tapped.
class CarEndToEndTest : public engine::testing::ProgramRunner {
protected:
    CarEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-car-e2e-") {}

    nlohmann::json RunDemo(const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the program starts.
        std::ofstream(dir / "script.txt") << script;
        const int rc = Run("--scene CarDemo --script " + (dir / "script.txt").string() + " --dump-state " +
                           (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        // Exceptions are off here, so a missing or broken dump gives a discarded value; callers
        // must test is_discarded() before indexing.
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
};

constexpr const char* kWalkToTheDoor = "0 wait-scene CarDemo\n0.5 axis Vertical 1\n2.4 axis Vertical 0\n";

TEST_F(CarEndToEndTest, WalkGetInDriveFiveSecondsAndGetOutLeavesTheCarParked) {
    // The entry gets 4.3 s (3.2 to 7.5) before the throttle, the drive 5 s (7.5 to 12.5), and the
    // exit 4 s (13 to 17) before the dump.
    const auto state = RunDemo(std::string(kWalkToTheDoor) +
                               "3.2 tap VehicleHud/GetInCar\n"
                               "7.5 axis Vertical 1\n"
                               "10 axis Horizontal 0.5\n"
                               "12.5 axis Vertical 0\n12.5 axis Horizontal 0\n"
                               "13 tap VehicleHud/CarControls/GetOutOfCar\n"
                               "17 quit\n");
    ASSERT_FALSE(state.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    const auto& v = state["vehicle"];
    ASSERT_TRUE(v.is_object()) << state.dump();
    EXPECT_FALSE(v["driving"].get<bool>());
    EXPECT_FALSE(v["inVehicle"].get<bool>());
    EXPECT_FALSE(v["seated"].get<bool>());
    EXPECT_FALSE(v["heroParentedToCar"].get<bool>());
    ASSERT_TRUE(v["car"].is_object()) << v.dump();
    EXPECT_EQ(v["car"]["name"], "ParkedCar");
    EXPECT_GT(v["car"]["moved"].get<double>(), 10.0) << v.dump();
    EXPECT_TRUE(v["car"]["parked"].get<bool>());
    EXPECT_DOUBLE_EQ(v["car"]["mass"].get<double>(), 2500.0);
    // On foot beside the door of the car he left.
    const auto& hero = v["heroPosition"];
    const auto& car = v["car"]["position"];
    // Height is left out: the ground distance is compared squared, against 16.
    const double dx = hero[0].get<double>() - car[0].get<double>();
    const double dz = hero[2].get<double>() - car[2].get<double>();
    EXPECT_LT(dx * dx + dz * dz, 4.0 * 4.0) << v.dump();
}

TEST_F(CarEndToEndTest, SeatedAtTheEndOfARunTheHeroIsParentedToTheCar) {
    const auto state = RunDemo(std::string(kWalkToTheDoor) + "3.2 tap VehicleHud/GetInCar\n8 quit\n");
    ASSERT_FALSE(state.is_discarded());
    const auto& v = state["vehicle"];
    EXPECT_TRUE(v["seated"].get<bool>()) << v.dump();
    EXPECT_TRUE(v["inVehicle"].get<bool>());
    EXPECT_TRUE(v["heroParentedToCar"].get<bool>());
    EXPECT_FALSE(v["car"]["parked"].get<bool>());
}

}  // namespace
