#pragma once
// One owned gun in the side game's save file: the highest tier bought of each upgrade, by upgrade key
// ("ammoUpdate", "scopeUpdate", "muzzleUpdate", "magzineUpdate"). A missing key means none bought.
#include <cstdint>
#include <map>
#include <string>

struct GunsModelData {
    std::map<std::string, std::int32_t> update;

    bool operator==(const GunsModelData&) const = default;
};
