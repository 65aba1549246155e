/*
 * Parses traffic numbers from JSON text and forces them into usable ranges. Loading fetches the
 * asset's text and reads it over a record that already holds the defaults. Clamping is a separate
 * step that loading does not take, because its upper limits for cars and pedestrians come from a
 * city layout. The traffic wiring clamps its own copy before it uses any number.
 */
#include "content/city/TrafficSettings.h"

#include <cmath>
#include <string>

#include "content/city/CityLayout.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace content::city {
namespace {

template <class T>
void ClampValue(T& value, T low, T high, const char* name) {
    // NaN fails both range comparisons and would slip through, so a non-finite float becomes `low`
    // first. Positive infinity therefore also ends at `low`, not at `high`.
    T clamped = value;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(clamped)) clamped = low;
    if (clamped < low) clamped = low;
    if (clamped > high) clamped = high;
    if (clamped != value)
        engine::Debug::LogWarning(std::string("[city] traffic ") + name + " " + std::to_string(value) + " set to " +
                                  std::to_string(clamped));
    value = clamped;
}

void ReadTraffic(const nlohmann::json& j, TrafficSettings& s) {
// The member's own name is the JSON key, so renaming a member also renames the key the document
// must use.
#define TRAFFIC_FIELD(name) engine::json::ReadField(j, #name, s.name)
    TRAFFIC_FIELD(cars);
    TRAFFIC_FIELD(pedestrians);
    TRAFFIC_FIELD(carInterval);
    TRAFFIC_FIELD(carsPerTick);
    TRAFFIC_FIELD(minSpawnDistance);
    TRAFFIC_FIELD(despawnDistance);
    TRAFFIC_FIELD(pedestrianInterval);
    TRAFFIC_FIELD(navSampleDistance);
    TRAFFIC_FIELD(carHealth);
    TRAFFIC_FIELD(cruiseSpeed);
    TRAFFIC_FIELD(streetEnemies);
    TRAFFIC_FIELD(streetEnemyInterval);
#undef TRAFFIC_FIELD
}

}  // namespace

TrafficSettings TrafficSettings::FromJson(std::string_view text) {
    TrafficSettings settings;
    engine::json::ParseRecord(text, settings, ReadTraffic, "traffic settings");
    return settings;
}

TrafficSettings TrafficSettings::Load(std::string_view assetName) {
    if (auto text = engine::Resources::LoadText(assetName)) return FromJson(*text);
    engine::Debug::LogWarning("[city] no traffic settings " + std::string(assetName) + "; the defaults stand");
    return {};
}

void TrafficSettings::ClampTo(const CityLayout& layout) {
    ClampValue(cars, 0, layout.trafficCarCapacity, "cars");
    ClampValue(pedestrians, 0, layout.pedestrianCapacity, "pedestrians");
    ClampValue(carInterval, 0.02f, 10.0f, "carInterval");
    ClampValue(carsPerTick, 1, 100, "carsPerTick");
    ClampValue(minSpawnDistance, 0.0f, 1000.0f, "minSpawnDistance");
    // Needs `minSpawnDistance` already clamped, as the lower bound is built from it. A minimum of
    // 45 forces at least 55 here, and the largest minimum, 1000, gives 1010, still under 2000.
    ClampValue(despawnDistance, minSpawnDistance + 10.0f, 2000.0f, "despawnDistance");
    ClampValue(pedestrianInterval, 0.02f, 10.0f, "pedestrianInterval");
    ClampValue(navSampleDistance, 0.5f, 250.0f, "navSampleDistance");
    ClampValue(carHealth, 1.0f, 100000.0f, "carHealth");
    ClampValue(cruiseSpeed, 0.0f, 40.0f, "cruiseSpeed");
    ClampValue(streetEnemies, 0, 30, "streetEnemies");
    ClampValue(streetEnemyInterval, 0.1f, 60.0f, "streetEnemyInterval");
}

}  // namespace content::city
