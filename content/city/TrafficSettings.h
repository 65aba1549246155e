#pragma once
// The street traffic's numbers, read from `assets/city/traffic.json`: the cars and pooled pedestrians kept
// alive, the spawner's timers and ring, the cars' health and speed. A document that does not parse or an
// ill-typed field keeps the defaults with a log line; `ClampTo` lowers the counts to what a layout holds and
// keeps the timers and distances in sane ranges (one log line per change).
#include <string_view>

namespace content::city {

struct CityLayout;

struct TrafficSettings {
    int cars = 100;
    int pedestrians = 110;
    float carInterval = 0.25f;
    int carsPerTick = 8;
    float minSpawnDistance = 45.0f;
    float despawnDistance = 160.0f;
    float pedestrianInterval = 0.5f;
    float navSampleDistance = 125.0f;
    float carHealth = 50.0f;
    float cruiseSpeed = 9.0f;
    int streetEnemies = 6;
    float streetEnemyInterval = 2.0f;

    static TrafficSettings FromJson(std::string_view text);
    static TrafficSettings Load(std::string_view assetName = "city/traffic");
    void ClampTo(const CityLayout& layout);
};

}  // namespace content::city
