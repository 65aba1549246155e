// Reading the city settings: bad documents give the built-in city, bad fields keep their defaults and
// out-of-range values are clamped, each with a log line.
#include <gtest/gtest.h>

#include <string>

#include "content/city/CitySettings.h"
#include "engine/core/Log.h"

namespace {

using content::city::CitySettings;

// Feeds JSON text to the settings reader while the debug log is being captured, then checks the
// resulting values together with the captured lines. Read is the route for inline documents: it
// opens the capture, parses, closes the capture and returns both halves in a Logged. Tests that go
// through Load make the capture calls themselves. Expected fallbacks come from a
// default-constructed CitySettings, so those checks follow the built-in city when it changes.
struct Logged {
    CitySettings settings;
    std::vector<engine::LogLine> lines;
};

Logged Read(const std::string& text) {
    engine::Debug::BeginCapture();
    // Parsing has to fall between BeginCapture and EndCapture, so the line list starts empty here
    // and is filled once the capture has ended.
    Logged out{CitySettings::FromJson(text), {}};
    out.lines = engine::Debug::EndCapture();
    return out;
}

TEST(CitySettingsTest, BadDocumentsGiveTheBuiltInCityWithOneLogLine) {
    const CitySettings defaults;
    // The array and the bare number are valid JSON; they must be refused because their root is not
    // an object.
    for (const char* text : {"", "{ not json", "[1, 2]", "42"}) {
        SCOPED_TRACE(text);
        const Logged r = Read(text);
        EXPECT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.settings.blocksX, defaults.blocksX);
        EXPECT_EQ(r.settings.seed, defaults.seed);
        EXPECT_EQ(r.settings.districts.size(), defaults.districts.size());
    }
    engine::Debug::BeginCapture();
    const CitySettings missing = CitySettings::Load("city/no-such-city");
    EXPECT_EQ(engine::Debug::EndCapture().size(), 1u);
    EXPECT_EQ(missing.blocksZ, defaults.blocksZ);
}

TEST(CitySettingsTest, FieldsAreReadAndBadOnesKeepTheirDefaults) {
    // Good fields follow bad ones (laneWidth comes after a textual blocksZ), so a reader that gave
    // up at the first bad field would fail here.
    const Logged r = Read(R"({"seed": 42, "blocksX": 4, "blocksZ": "five", "laneWidth": 3.0,
        "home": [1, 2], "park": "north", "capacities": {"trafficCars": 80, "police": true},
        "districts": [{"name": "Old Town", "minHeight": 8, "maxHeight": 12, "color": [0.1, 0.2, 0.3]}],
        "questAnchors": [{"name": "Dock", "block": [3, 1]}, {"block": [0, 0]}]})");
    const CitySettings defaults;
    EXPECT_EQ(r.settings.seed, 42);
    EXPECT_EQ(r.settings.blocksX, 4);
    EXPECT_EQ(r.settings.blocksZ, defaults.blocksZ);
    EXPECT_FLOAT_EQ(r.settings.laneWidth, 3.0f);
    EXPECT_EQ(r.settings.home.column, 1);
    EXPECT_EQ(r.settings.home.row, 2);
    EXPECT_EQ(r.settings.park.column, defaults.park.column);
    EXPECT_EQ(r.settings.capacities.trafficCars, 80);
    EXPECT_EQ(r.settings.capacities.police, defaults.capacities.police);
    ASSERT_EQ(r.settings.districts.size(), 1u);
    EXPECT_EQ(r.settings.districts[0].name, "Old Town");
    EXPECT_FLOAT_EQ(r.settings.districts[0].color.b, 0.3f);
    // The district leaves lotsPerSide out: it takes the first built-in district's value, and the
    // omission adds no log line.
    EXPECT_EQ(r.settings.districts[0].lotsPerSide, CitySettings().districts[0].lotsPerSide);
    ASSERT_EQ(r.settings.questAnchors.size(), 1u) << "an anchor without a name is left out";
    EXPECT_EQ(r.settings.questAnchors[0].name, "Dock");
    // blocksZ, park, police and the nameless anchor: one line each.
    EXPECT_EQ(r.lines.size(), 4u);
}

TEST(CitySettingsTest, OutOfRangeValuesAreClampedWithALineEach) {
    struct Case {
        const char* json;
        const char* field;
        float expected;
    };
    // Each row may break one limit only, since the loop demands exactly one line. In the lane rows
    // both directions of the expected count fit the block: 2 x 4 x 3.5 = 28 within 30, and 2 x 2 x
    // 5 = 20 within 24, where 3 lanes would need 30.
    const Case cases[] = {
        {R"({"blocksX": 0})", "blocksX", 1},
        {R"({"blocksZ": -3})", "blocksZ", 1},
        {R"({"blockSize": -60})", "blockSize", 24},
        {R"({"sidewalkWidth": -1})", "sidewalkWidth", 1.5f},
        {R"({"blockSize": 30, "laneWidth": 3.5, "lanesPerDirection": 9})", "lanesPerDirection", 4},
        {R"({"blockSize": 24, "laneWidth": 5, "lanesPerDirection": 3})", "lanesPerDirection", 2},
        {R"({"capacities": {"trafficCars": -5}})", "trafficCars", 0},
        {R"({"districts": [{"density": 7}]})", "density", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Logged r = Read(c.json);
        const CitySettings& s = r.settings;
        // The last branch tests no name, so a row with any unlisted field would be read as
        // density; a new field needs its own branch.
        const float got = std::string(c.field) == "blocksX"             ? static_cast<float>(s.blocksX)
                          : std::string(c.field) == "blocksZ"           ? static_cast<float>(s.blocksZ)
                          : std::string(c.field) == "blockSize"         ? s.blockSize
                          : std::string(c.field) == "sidewalkWidth"     ? s.sidewalkWidth
                          : std::string(c.field) == "lanesPerDirection" ? static_cast<float>(s.lanesPerDirection)
                          : std::string(c.field) == "trafficCars"       ? static_cast<float>(s.capacities.trafficCars)
                                                                        : s.districts[0].density;
        EXPECT_FLOAT_EQ(got, c.expected);
        // An assertion, because the next check indexes the first line.
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_NE(r.lines[0].text.find(c.field), std::string::npos) << r.lines[0].text;
    }
}

TEST(CitySettingsTest, TheShippedCityReadsWithoutAComplaint) {
    engine::Debug::BeginCapture();
    const CitySettings s = CitySettings::Load();
    EXPECT_TRUE(engine::Debug::EndCapture().empty());
    EXPECT_EQ(s.capacities.trafficCars, 100);
    EXPECT_EQ(s.capacities.pooledPedestrians, 150);
    EXPECT_EQ(s.capacities.enemies, 24);
    EXPECT_EQ(s.capacities.police, 10);
}

}  // namespace
