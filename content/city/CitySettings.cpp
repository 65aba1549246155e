/*
 * Turns the city's JSON document into a `CitySettings` whose sizes and counts are in range. `Load`
 * fetches the asset text and passes it to `FromJson`, which lets `ReadSettings` overwrite the
 * struct's defaults field by field and then runs `Clamp`. Bad input costs a warning and falls back
 * to a default or to the nearest limit, so loading goes on. A process-wide seed override, set
 * before `Load`, is applied last.
 */
#include "content/city/CitySettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace content::city {
namespace {

using nlohmann::json;

void Warn(const std::string& text) { engine::Debug::LogWarning("[city] " + text); }

// [column, row]; anything else keeps the default with a warning.
void ReadBlock(const json& j, const char* key, BlockRef& out) {
    // An absent key is normal and stays silent; only a present but malformed one warns. The
    // numbers must be JSON integers, so [2.0, 3] is refused. Whether the block lies on the grid is
    // not checked here.
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() && (*it)[1].is_number_integer()) {
        out = {(*it)[0].get<int>(), (*it)[1].get<int>()};
        return;
    }
    Warn(std::string("settings field \"") + key + "\" is not a [column, row] pair, kept its default");
}

void ReadColor(const json& j, engine::Color& out) {
    const auto it = j.find("color");
    if (it == j.end()) return;
    // Three numbers give an opaque colour, since alpha then becomes 1; a fourth number sets alpha
    // itself.
    if (it->is_array() && (it->size() == 3 || it->size() == 4) &&
        std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
        return;
    }
    Warn("district colour is not [r, g, b], kept its default");
}

// The list in the document replaces the default districts as a whole and is not merged with them
// by position. One entry that is not an object rejects the entire list, and so does an empty list.
void ReadDistricts(const json& j, std::vector<CityDistrict>& out) {
    const auto it = j.find("districts");
    if (it == j.end()) return;
    if (!it->is_array() || it->empty() || !std::all_of(it->begin(), it->end(), [](const json& d) { return d.is_object(); })) {
        Warn("settings field \"districts\" is not a list of districts, kept the default districts");
        return;
    }
    std::vector<CityDistrict> districts;
    for (const json& d : *it) {
        // Fields missing from an entry come from `CityDistrict`'s own initialisers: a second entry
        // without heights gets 18 to 60, not Midtown's 14 to 36.
        CityDistrict district;
        engine::json::ReadField(d, "name", district.name);
        engine::json::ReadField(d, "minHeight", district.minHeight);
        engine::json::ReadField(d, "maxHeight", district.maxHeight);
        engine::json::ReadField(d, "density", district.density);
        engine::json::ReadField(d, "lotsPerSide", district.lotsPerSide);
        ReadColor(d, district.color);
        districts.push_back(std::move(district));
    }
    out = std::move(districts);
}

// More lenient than the districts: a bad entry is dropped alone and the rest are kept. An empty
// list is accepted and leaves the city without quest anchors.
void ReadAnchors(const json& j, std::vector<CityAnchorSetting>& out) {
    const auto it = j.find("questAnchors");
    if (it == j.end()) return;
    if (!it->is_array()) {
        Warn("settings field \"questAnchors\" is not a list, kept the default anchors");
        return;
    }
    std::vector<CityAnchorSetting> anchors;
    for (const json& a : *it) {
        CityAnchorSetting anchor;
        if (!a.is_object() || !engine::json::ReadField(a, "name", anchor.name) || anchor.name.empty()) {
            Warn("a quest anchor without a name is left out");
            continue;
        }
        // A missing or malformed block leaves the anchor at column 0, row 0.
        ReadBlock(a, "block", anchor.block);
        anchors.push_back(std::move(anchor));
    }
    out = std::move(anchors);
}

void ReadCapacities(const json& j, CityCapacities& c) {
    const auto it = j.find("capacities");
    if (it == j.end()) return;
    if (!it->is_object()) {
        Warn("settings field \"capacities\" is not an object, kept the default capacities");
        return;
    }
// The macro makes the JSON key from the member's name, so renaming a member also renames the key
// that settings files must use.
#define CITY_CAPACITY(name) engine::json::ReadField(*it, #name, c.name)
    CITY_CAPACITY(trafficCars);
    CITY_CAPACITY(pooledPedestrians);
    CITY_CAPACITY(waypointPedestrians);
    CITY_CAPACITY(enemies);
    CITY_CAPACITY(police);
    CITY_CAPACITY(weaponPickups);
    CITY_CAPACITY(healthPickups);
    CITY_CAPACITY(parkedCars);
    CITY_CAPACITY(enemiesPerHangout);
    CITY_CAPACITY(breakableProps);
    CITY_CAPACITY(lightObjects);
#undef CITY_CAPACITY
}

void ReadSettings(const json& j, CitySettings& s) {
#define CITY_FIELD(name) engine::json::ReadField(j, #name, s.name)
    CITY_FIELD(seed);
    CITY_FIELD(blocksX);
    CITY_FIELD(blocksZ);
    CITY_FIELD(blockSize);
    CITY_FIELD(laneWidth);
    CITY_FIELD(lanesPerDirection);
    CITY_FIELD(sidewalkWidth);
    CITY_FIELD(crossingWidth);
    CITY_FIELD(carSpacing);
    CITY_FIELD(pedestrianSpacing);
    CITY_FIELD(policeSpawnSpacing);
    CITY_FIELD(streetPointSpacing);
    CITY_FIELD(treeSpacing);
    CITY_FIELD(airfieldLength);
    CITY_FIELD(airfieldWidth);
    CITY_FIELD(harbourDepth);
    CITY_FIELD(quayWidth);
    CITY_FIELD(waterHeight);
#undef CITY_FIELD
    ReadBlock(j, "home", s.home);
    ReadBlock(j, "hospital", s.hospital);
    ReadBlock(j, "policeStation", s.policeStation);
    ReadBlock(j, "bank", s.bank);
    ReadBlock(j, "park", s.park);
    ReadDistricts(j, s.districts);
    ReadAnchors(j, s.questAnchors);
    ReadCapacities(j, s.capacities);
}

// Needs lo <= hi. Both limits are inclusive, and a value already in range passes without a log
// line.
template <class T>
void ClampValue(T& value, T lo, T hi, const std::string& name) {
    // NaN compares false both ways, so test the accepted range.
    if (value >= lo && value <= hi) return;
    // NaN is not greater than hi, so it ends up at lo.
    const T clamped = value > hi ? hi : lo;
    Warn(name + " " + std::to_string(value) + " is out of range, clamped to " + std::to_string(clamped));
    value = clamped;
}

// Function-local storage, built on first use, so the override can be set at any point of start-up.
std::optional<int>& SeedOverride() {
    static std::optional<int> seed;
    return seed;
}

}  // namespace

// Order matters: `blockSize` and `laneWidth` must be in range before the lane limit is derived
// from them, and each `minHeight` before it serves as a lower limit.
void CitySettings::Clamp() {
    ClampValue(blocksX, 1, 16, "blocksX");
    ClampValue(blocksZ, 1, 16, "blocksZ");
    ClampValue(blockSize, 24.0f, 200.0f, "blockSize");
    ClampValue(laneWidth, 2.5f, 5.0f, "laneWidth");
    ClampValue(sidewalkWidth, 1.5f, 6.0f, "sidewalkWidth");
    ClampValue(crossingWidth, 2.0f, 6.0f, "crossingWidth");
    // A road may not be wider than the blocks it runs between.
    const int maxLanes = std::clamp(static_cast<int>(blockSize / (2.0f * laneWidth)), 1, 4);
    // With 60 m blocks and 3.5 m lanes, 60 / 7 gives 8, capped to 4. With 24 m blocks and 5 m
    // lanes, 24 / 10 gives 2, a 20 m road.
    ClampValue(lanesPerDirection, 1, maxLanes, "lanesPerDirection");
    ClampValue(carSpacing, 5.0f, 30.0f, "carSpacing");
    ClampValue(pedestrianSpacing, 0.5f, 10.0f, "pedestrianSpacing");
    ClampValue(policeSpawnSpacing, 1.0f, 5.0f, "policeSpawnSpacing");
    ClampValue(streetPointSpacing, 5.0f, 100.0f, "streetPointSpacing");
    ClampValue(treeSpacing, 5.0f, 100.0f, "treeSpacing");
    ClampValue(airfieldLength, 80.0f, 600.0f, "airfieldLength");
    ClampValue(airfieldWidth, 30.0f, 200.0f, "airfieldWidth");
    ClampValue(harbourDepth, 10.0f, 300.0f, "harbourDepth");
    ClampValue(quayWidth, 3.0f, 30.0f, "quayWidth");
    ClampValue(waterHeight, -10.0f, -0.5f, "waterHeight");
    // `ReadDistricts` refuses an empty list, so this covers settings filled in by code.
    if (districts.empty()) {
        Warn("no districts, using one default district");
        districts.emplace_back();
    }
    for (CityDistrict& d : districts) {
        ClampValue(d.minHeight, 3.0f, 200.0f, d.name + " minHeight");
        // The lower limit is the district's clamped `minHeight`, so a minimum of 40 with a maximum
        // of 20 becomes 40 to 40. As `minHeight` stops at 200, the range up to 250 is never
        // inverted.
        ClampValue(d.maxHeight, d.minHeight, 250.0f, d.name + " maxHeight");
        ClampValue(d.density, 0.0f, 1.0f, d.name + " density");
        ClampValue(d.lotsPerSide, 1, 4, d.name + " lotsPerSide");
    }
    CityCapacities& c = capacities;
    // The pairs hold pointers, so clamping through the copied pair changes the member itself. Zero
    // is allowed here and turns that population off, whereas a hangout below needs at least one
    // enemy.
    for (auto [value, name] : {std::pair{&c.trafficCars, "trafficCars"}, {&c.pooledPedestrians, "pooledPedestrians"},
                               {&c.waypointPedestrians, "waypointPedestrians"}, {&c.enemies, "enemies"},
                               {&c.police, "police"}, {&c.weaponPickups, "weaponPickups"},
                               {&c.healthPickups, "healthPickups"}, {&c.parkedCars, "parkedCars"},
                               {&c.breakableProps, "breakableProps"}, {&c.lightObjects, "lightObjects"}})
        ClampValue(*value, 0, 5000, std::string("capacity ") + name);
    ClampValue(c.enemiesPerHangout, 1, 20, "capacity enemiesPerHangout");
}

CitySettings CitySettings::FromJson(std::string_view text) {
    CitySettings settings;
    // A document that does not parse is logged by the reader and leaves the defaults.
    engine::json::ParseRecord(text, settings, ReadSettings, "city settings");
    settings.Clamp();
    return settings;
}

// Affects only later calls of `Load`; settings already loaded keep their seed, and `FromJson`
// called directly ignores the override.
void CitySettings::SetSeedOverride(std::optional<int> seed) { SeedOverride() = seed; }

CitySettings CitySettings::Load(std::string_view assetName) {
    CitySettings settings;
    // A missing asset is logged by Resources.
    if (auto text = engine::Resources::LoadText(assetName)) settings = FromJson(*text);
    else settings.Clamp();
    // Applied after both branches, so it also holds when the asset is missing. `Clamp` puts no
    // limits on the seed, so setting it afterwards skips no check.
    if (SeedOverride()) settings.seed = *SeedOverride();
    return settings;
}

}  // namespace content::city
