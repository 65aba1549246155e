#pragma once
// The side game's static data: the levels of each sub-mode, the guns with their upgrade tiers, and the looks of
// a level button in its three states. Designers edit it in assets/sniper/static-data.json.
//
// Choices: a missing or malformed file is logged and the defaults stand (no levels, no guns); every lookup by
// sub-mode, level or gun number is bounds-checked and answers a default record with a log line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

struct Updates {
    float coinsPrice = 0.0f, damage = 0.0f, maxZoom = 0.0f, stability = 0.0f, magzineSize = 0.0f, reload = 0.0f,
          range = 0.0f;
};

struct LevelsData {
    std::string levelName, missionHeading, missionDescription, targetDescription;
    std::string gameplayHeading, gamePlatTargetDetail;
    Updates requiredUpdates;
};

struct UpgradeTemplate {
    int price = 0;  // coins
    int modelId = 0;
};

// The tiers of each upgrade, in buying order.
struct GunsUpgradesData {
    std::vector<UpgradeTemplate> ammo, magzine, muzzle, scope;
};

struct GunsData {
    std::string GunName = "Gun";
    // Shown as bars out of 100.
    float damage = 0.0f, maxZoom = 0.0f, stability = 0.0f, magzineSize = 0.0f, reload = 0.0f, range = 0.0f;
    int cashPrise = 0;
    GunsUpgradesData upgradedata;
};

struct GameStaticDataContainer {
    static constexpr const char* kAsset = "sniper/static-data";
    static constexpr int kSubModes = 4;

    std::vector<LevelsData> levelData, airportLevelData, zombieModeData, specialModeData;
    std::vector<GunsData> gunData;
    // Sprite names of a level button that is selected, open, closed.
    std::string levelSelected, unlockedSprite, lockedSprite;
    engine::Color selectedTextColor{1, 1, 1, 1}, unlockedTextColor{1, 1, 1, 1}, lockedTextColor{0.5f, 0.5f, 0.5f, 1};
    std::string selectedText = "SELECTED", lockedText = "LOCKED", unlockedText = "PLAY";

    // The asset by name; defaults (with a log line) when it is missing or does not parse.
    static GameStaticDataContainer Load(std::string_view asset = kAsset);
    static GameStaticDataContainer FromJson(std::string_view text);

    // The level list of sub-mode 0 to 3; an empty list for another number, with a log line.
    const std::vector<LevelsData>& Levels(int subMode) const;
    const LevelsData& Level(int subMode, int level) const;
    const GunsData& Gun(int gun) const;
};
