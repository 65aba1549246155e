/*
 * Checks how DumpSection objects register a named piece of JSON and how CollectAll merges the live
 * ones into one object. A section belongs to its owner and leaves the dump when that owner is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/DumpSection.h"
#include "engine/core/Engine.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// What a subsystem writes to add its section: one member.
struct Speedometer : MonoBehaviour {
    float speed = 0.0f;
    // The callback reads speed through this, so it sees the value at collection time.
    DumpSection dump{"speedometer", [this] { return nlohmann::json{{"speed", speed}}; }};
};

TEST(DumpSectionTest, AComponentSectionLivesAndDiesWithItsObject) {
    testing::World world;
    SceneManager::RegisterScene("DumpA", [] { GameObject::Create("meter")->AddComponent<Speedometer>()->speed = 4.5f; });
    SceneManager::RegisterScene("DumpB", [] {});
    world.LoadScene("DumpA");
    // Read when collected, not when registered.
    GameObject::Find("meter")->GetComponent<Speedometer>()->speed = 7.0f;
    EXPECT_EQ(DumpSection::CollectAll(), (nlohmann::json{{"speedometer", {{"speed", 7.0}}}}));
    world.LoadScene("DumpB");
    // With no section left the result is an empty object, not a JSON null.
    EXPECT_EQ(DumpSection::CollectAll(), nlohmann::json::object());
}

// Of two sections with the same name the first one keeps the key. The predicate leaves out
// timeScale, and the section that throws shows up as null without spoiling the others.
TEST(DumpSectionTest, ClashesAndFailuresLeaveTheRestOfTheDump) {
    testing::World world;
    DumpSection first{"city", [] { return nlohmann::json{{"district", 1}}; }};
    DumpSection second{"city", [] { return nlohmann::json{{"district", 2}}; }};
    DumpSection own{"timeScale", [] { return nlohmann::json(3); }};
    DumpSection broken{"vehicle", []() -> nlohmann::json { throw std::runtime_error("no wheels"); }};
    const auto dump = DumpSection::CollectAll([](const std::string& key) { return key == "timeScale"; });
    EXPECT_EQ(dump, (nlohmann::json{{"city", {{"district", 1}}}, {"vehicle", nullptr}}));
}

TEST(DumpSectionTest, ASectionThatIsNotLiveGivesWayToTheNextOfItsName) {
    testing::World world;
    bool firstLive = false;
    DumpSection first{"hero", [] { return nlohmann::json("switched off"); }, [&firstLive] { return firstLive; }};
    DumpSection second{"hero", [] { return nlohmann::json("playing"); }};
    EXPECT_EQ(DumpSection::CollectAll(), (nlohmann::json{{"hero", "playing"}}));
    // Liveness is asked at each collection, so the first section takes the name back without
    // registering again.
    firstLive = true;
    EXPECT_EQ(DumpSection::CollectAll(), (nlohmann::json{{"hero", "switched off"}}));
}

}  // namespace
}  // namespace engine
