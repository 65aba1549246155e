#pragma once
// What the generated city is made of: its seed, grid, street sizes, districts, landmarks, quest anchors and
// the populations it must hold. Read from `assets/city/openworld1.json`; the defaults are the full city.
//
// Choices:
// - Landmarks and anchors name the block they want ([column, row] of the grid); a block that is off the grid
//   or already taken gives way to the nearest free one.
// - The airfield lies beyond the east road and the harbour beyond the west road, outside the block grid.
// - Out-of-range values are clamped by `Clamp`, one log line each; the generator only ever sees clamped values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace content::city {

struct BlockRef {
    int column = 0;
    int row = 0;
};

struct CityDistrict {
    std::string name = "Downtown";
    float minHeight = 18.0f;
    float maxHeight = 60.0f;
    // Chance that a lot holds a building.
    float density = 0.9f;
    // Lots along each side of a block.
    int lotsPerSide = 2;
    engine::Color color{0.55f, 0.58f, 0.65f, 1.0f};
};

struct CityAnchorSetting {
    std::string name;
    BlockRef block;
};

struct CityCapacities {
    int trafficCars = 100;
    int pooledPedestrians = 150;
    int waypointPedestrians = 40;
    int enemies = 24;
    int police = 10;
    int weaponPickups = 6;
    int healthPickups = 6;
    int parkedCars = 24;
    int enemiesPerHangout = 5;
    int breakableProps = 40;
    int lightObjects = 30;
};

struct CitySettings {
    int seed = 1;
    int blocksX = 6;
    int blocksZ = 6;
    // A block from kerb to kerb, sidewalks included.
    float blockSize = 60.0f;
    float laneWidth = 3.5f;
    int lanesPerDirection = 2;
    float sidewalkWidth = 3.0f;
    float crossingWidth = 4.0f;
    // Street spacing of things along lanes and sidewalks.
    float carSpacing = 8.0f;
    float pedestrianSpacing = 2.0f;
    float policeSpawnSpacing = 4.0f;
    float streetPointSpacing = 20.0f;
    float treeSpacing = 15.0f;

    // Inner to outer rings of the grid.
    std::vector<CityDistrict> districts{
        {"Downtown", 30.0f, 70.0f, 0.95f, 2, {0.55f, 0.6f, 0.7f, 1.0f}},
        {"Midtown", 14.0f, 36.0f, 0.85f, 2, {0.7f, 0.62f, 0.52f, 1.0f}},
        {"Outskirts", 6.0f, 16.0f, 0.7f, 3, {0.62f, 0.68f, 0.55f, 1.0f}}};

    BlockRef home{0, 2};
    BlockRef hospital{3, 2};
    BlockRef policeStation{2, 3};
    BlockRef bank{3, 3};
    BlockRef park{1, 1};
    float airfieldLength = 220.0f;
    float airfieldWidth = 60.0f;
    float harbourDepth = 60.0f;
    float quayWidth = 8.0f;
    float waterHeight = -1.5f;

    std::vector<CityAnchorSetting> questAnchors{
        {"Warehouse", {0, 0}}, {"Docks", {4, 5}}, {"Tower", {2, 1}}, {"Market", {5, 2}}, {"Garage", {1, 4}}};

    CityCapacities capacities;

    float roadWidth() const { return 2.0f * static_cast<float>(lanesPerDirection) * laneWidth; }
    float pitch() const { return blockSize + roadWidth(); }

    // Keeps every value in the range the generator can build, one log line per value changed.
    void Clamp();

    // Parses a settings document; text that does not parse gives the defaults with one log line, and an
    // absent or ill-typed field keeps its default. The result is clamped.
    static CitySettings FromJson(std::string_view text);
    // The city asset "city/openworld1"; a missing file gives the defaults with one log line. The seed
    // override, when set, replaces the file's seed.
    static CitySettings Load(std::string_view assetName = "city/openworld1");
    // The program's `--city-seed`; nullopt keeps the seed of the settings file.
    static void SetSeedOverride(std::optional<int> seed);
};

}  // namespace content::city
