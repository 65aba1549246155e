// The player's key map: what a document changes, and that a bad one never costs the defaults.
#include <gtest/gtest.h>

#include "app/KeyMap.h"
#include "engine/core/Log.h"
#include "tests/engine/testing/World.h"

namespace {

using app::KeyMap;

TEST(KeyMapTest, DefaultsCoverMovementAndEveryActionButton) {
    const KeyMap m = KeyMap::Defaults();
    // The vectors are compared in order, so D has to come before Right.
    EXPECT_EQ(m.axes.at("Horizontal").positive, (std::vector<std::string>{"D", "Right"}));
    EXPECT_EQ(m.axes.at("Vertical").negative, (std::vector<std::string>{"S", "Down"}));
    // Every action listed here needs both a keyboard binding and a pad binding.
    for (const char* b : {"Jump", "Rope", "Fire1", "Sprint", "Power", "Transform", "Pause", "GetInCar", "GetOutOfCar"}) {
        EXPECT_FALSE(m.buttons.at(b).empty()) << b;
        EXPECT_FALSE(m.padButtons.at(b).empty()) << b;
    }
    // Only the first key is fixed, which leaves room for more keys after Escape.
    EXPECT_EQ(m.buttons.at("Pause").front(), "Escape");
    EXPECT_EQ(m.overlayKey, "F3");
}

TEST(KeyMapTest, ADocumentChangesOnlyWhatItNames) {
    // Covers the accepted shapes: a bare string counts as a list of one, a button unknown to the
    // defaults is added, and an axis may name just one of its sides.
    const KeyMap m = KeyMap::Parse(R"({"buttons": {"Jump": "K", "Dash": ["Left Shift", "X"]},
                                       "axes": {"Horizontal": {"negative": ["Q"]}}, "overlay": "F2"})",
                                   "test");
    // The document's keys replace the default list and are not appended to it, so Jump is left
    // with K alone.
    EXPECT_EQ(m.buttons.at("Jump"), (std::vector<std::string>{"K"}));
    EXPECT_EQ(m.buttons.at("Dash"), (std::vector<std::string>{"Left Shift", "X"}));
    EXPECT_EQ(m.buttons.at("Rope"), KeyMap::Defaults().buttons.at("Rope"));
    EXPECT_EQ(m.axes.at("Horizontal").negative, (std::vector<std::string>{"Q"}));
    // Sides merge separately: giving Horizontal a new negative list leaves its positive keys as
    // they were.
    EXPECT_EQ(m.axes.at("Horizontal").positive, (std::vector<std::string>{"D", "Right"}));
    EXPECT_EQ(m.overlayKey, "F2");
}

TEST(KeyMapTest, BadDocumentsAndFieldsKeepTheDefaultsWithALogLine) {
    engine::testing::World world;
    const KeyMap defaults = KeyMap::Defaults();
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"{ not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"buttons": {"Jump": 5}})", "buttons.Jump"},
        {R"({"buttons": {"Jump": ["Space", 3]}})", "buttons.Jump"},
        {R"({"buttons": "Space"})", "'buttons' is not an object"},
        {R"({"axes": {"Vertical": ["W"]}})", "axes.Vertical"},
        {R"({"padDeadZone": 4})", "padDeadZone"},
        {R"({"overlay": 3})", "overlay"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same text, such as buttons.Jump twice, so a line left from the
        // case before could satisfy the check below.
        engine::Debug::ClearCapture();
        const KeyMap m = KeyMap::Parse(c.json, "keymap.json");
        // The whole button map is compared, so a bad field must not disturb any other button
        // either.
        EXPECT_EQ(m.buttons, defaults.buttons) << c.json;
        EXPECT_EQ(m.axes.at("Vertical").positive, defaults.axes.at("Vertical").positive) << c.json;
        EXPECT_EQ(m.overlayKey, "F3") << c.json;
        EXPECT_FLOAT_EQ(m.padDeadZone, defaults.padDeadZone) << c.json;
        EXPECT_TRUE(engine::Debug::CapturedContains(c.logged)) << c.json;
    }
}

TEST(KeyMapTest, TheShippedKeyMapParsesCleanly) {
    engine::testing::World world;
    const KeyMap m = KeyMap::Load();
    // The log is searched for the file's name, so a warning has to carry that name to be noticed
    // here.
    EXPECT_FALSE(engine::Debug::CapturedContains("keymap.json")) << "the asset should parse without warnings";
    EXPECT_EQ(m.buttons.at("Jump"), KeyMap::Defaults().buttons.at("Jump"));
}

}  // namespace
