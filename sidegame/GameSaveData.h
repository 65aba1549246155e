#pragma once
// The root record of the side game's save file: owned guns by key ("gun_" + number), open sub-modes in the
// order they opened ("mode_" + number), the selected gun and the open level count of each sub-mode.
//
// The bytes are the platform serializer's, read against this schema only; a file over 1 MiB is not read.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sidegame/GunsModelData.h"

struct GameSaveData {
    static constexpr const char* kTypeName = "GameSaveData";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    std::map<std::string, GunsModelData> gunsModels;
    std::vector<std::string> modes;
    std::int32_t selectedGun = 0;
    std::int32_t totalLevelsUnlocked = 1;
    std::int32_t totalLevelsUnlockedAirport = 1;
    std::int32_t totalLevelsUnlockedZombieMode = 1;
    std::int32_t totalLevelsUnlockedSpecialMode = 1;

    bool operator==(const GameSaveData&) const = default;

    std::vector<std::uint8_t> ToBytes() const;
    // The record, or nullopt with `error` naming what is wrong (short, damaged, another kind, too big).
    static std::optional<GameSaveData> FromBytes(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};
