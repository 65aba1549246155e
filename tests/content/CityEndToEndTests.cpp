// The real program in the generated city: one seed gives one city on every run, with the counts its settings
// ask for (the second start loading the first one's navigation bake), a city seed of its own gives another,
// and a city load knows every navigation area it uses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class CityGenerationEndToEndTest : public engine::testing::ProgramRunner {
protected:
    CityGenerationEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-citygen-e2e-") {}

    nlohmann::json City(const std::string& extra = {}) {
        const int rc = Run("--scene \"OpenWorld 1\" --seconds 5 --dump-state " + (dir / "state.json").string() + " " + extra);
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        const std::string out = Read(dir / "out.txt");
        EXPECT_EQ(out.find("unknown navigation area"), std::string::npos) << out;
        const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
        return state.is_discarded() ? nlohmann::json() : state.value("city", nlohmann::json());
    }
};

TEST_F(CityGenerationEndToEndTest, OneSeedGivesOneCityWithTheCountsItsSettingsAskFor) {
    const nlohmann::json first = City();
    ASSERT_TRUE(first.is_object());
    const nlohmann::json second = City();
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(first["layoutHash"], second["layoutHash"]);
    EXPECT_EQ(first["seed"], 1);
    EXPECT_TRUE(first["navigationBaked"].get<bool>());
    EXPECT_FALSE(first["navigationFromCache"].get<bool>()) << "a fresh data folder bakes";
    EXPECT_TRUE(second["navigationFromCache"].get<bool>()) << "the second start loads the first one's bake";
    // The shipped settings: 100 cars, 150 pooled and 40 waypoint pedestrians, 24 enemies at the hangouts (the
    // traffic spawner brings 6 more into the streets), 10 police.
    EXPECT_EQ(first["capacities"]["trafficCars"], 100);
    EXPECT_EQ(first["capacities"]["pedestrians"], 190);
    EXPECT_EQ(first["capacities"]["enemies"], 24);
    EXPECT_EQ(first["capacities"]["police"], 10);
    const auto& counts = first["counts"];
    EXPECT_EQ(counts["Block"], 36);
    EXPECT_EQ(counts["EnemySpawn"], 24);
    EXPECT_EQ(counts["ParkedCar"], 24);
    EXPECT_EQ(counts["WeaponPickup"], 6);
    EXPECT_EQ(counts["QuestAnchor"], 5);
    for (const char* kind : {"HomePoint", "HospitalRespawnPoint", "Aeroplane", "GunStand"}) EXPECT_EQ(counts[kind], 1) << kind;
    ASSERT_TRUE(first["player"].is_array());

    const nlohmann::json other = City("--city-seed 7");
    ASSERT_TRUE(other.is_object());
    EXPECT_EQ(other["seed"], 7);
    EXPECT_NE(other["layoutHash"], first["layoutHash"]);
    EXPECT_EQ(other["counts"]["Block"], 36) << "another city of the same size";
    EXPECT_TRUE(other["navigationBaked"].get<bool>());
    EXPECT_FALSE(other["navigationFromCache"].get<bool>()) << "another layout bakes again";
}

}  // namespace
