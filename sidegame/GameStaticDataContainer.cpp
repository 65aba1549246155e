/*
 * Loads the side game's levels, guns, sprites, texts and colours from JSON and answers lookups by
 * sub-mode, level and gun. Load and FromJson differ in their source only: both start from a
 * default container and have ReadContainer fill it, with the ReadJson overloads describing the
 * nested records. Lookups return references, and a bad index gives a shared empty record and a log
 * line instead of an error.
 */
#include "sidegame/GameStaticDataContainer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

// The key strings here and in the overloads below must match the data letter for letter, including
// spellings such as "magzineSize", "gamePlatTargetDetail" and "cashPrise". Changing one without
// the data leaves its field unread.
void ReadJson(const nlohmann::json& j, Updates& u) {
    using engine::json::ReadField;
    ReadField(j, "coinsPrice", u.coinsPrice);
    ReadField(j, "damage", u.damage);
    ReadField(j, "maxZoom", u.maxZoom);
    ReadField(j, "stability", u.stability);
    ReadField(j, "magzineSize", u.magzineSize);
    ReadField(j, "reload", u.reload);
    ReadField(j, "range", u.range);
}

void ReadJson(const nlohmann::json& j, LevelsData& l) {
    using engine::json::ReadField;
    ReadField(j, "levelName", l.levelName);
    ReadField(j, "missionHeading", l.missionHeading);
    ReadField(j, "missionDescription", l.missionDescription);
    ReadField(j, "targetDescription", l.targetDescription);
    ReadField(j, "gameplayHeading", l.gameplayHeading);
    ReadField(j, "gamePlatTargetDetail", l.gamePlatTargetDetail);
    ReadField(j, "requiredUpdates", l.requiredUpdates);
}

void ReadJson(const nlohmann::json& j, UpgradeTemplate& t) {
    engine::json::ReadField(j, "price", t.price);
    engine::json::ReadField(j, "modelId", t.modelId);
}

void ReadJson(const nlohmann::json& j, GunsUpgradesData& u) {
    using engine::json::ReadField;
    ReadField(j, "ammo", u.ammo);
    ReadField(j, "magzine", u.magzine);
    ReadField(j, "muzzle", u.muzzle);
    ReadField(j, "scope", u.scope);
}

void ReadJson(const nlohmann::json& j, GunsData& g) {
    using engine::json::ReadField;
    ReadField(j, "GunName", g.GunName);
    ReadField(j, "damage", g.damage);
    ReadField(j, "maxZoom", g.maxZoom);
    ReadField(j, "stability", g.stability);
    ReadField(j, "magzineSize", g.magzineSize);
    ReadField(j, "reload", g.reload);
    ReadField(j, "range", g.range);
    ReadField(j, "cashPrise", g.cashPrise);
    ReadField(j, "upgradedata", g.upgradedata);
}

namespace {

// A colour is [r, g, b, a] with components 0 to 1; anything else keeps the default with a log line.
void ReadColor(const nlohmann::json& j, const char* key, engine::Color& out) {
    const auto it = j.find(key);
    // A missing key is accepted in silence; only a present but unusable value is logged.
    if (it == j.end()) return;
    std::vector<float> rgba;
    // Parsing goes into a local list, so `out` is untouched until the value has passed both tests.
    // [1, 0, 0] has three components and is refused; [1, 0, 0, 1] is taken.
    if (!engine::json::ReadValue(*it, rgba) || rgba.size() != 4) {
        engine::Debug::LogWarning(std::string("[sidegame] static data: '") + key + "' is not [r, g, b, a]");
        return;
    }
    out = engine::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void ReadContainer(const nlohmann::json& j, GameStaticDataContainer& c) {
    using engine::json::ReadField;
    ReadField(j, "levelData", c.levelData);
    ReadField(j, "airportLevelData", c.airportLevelData);
    ReadField(j, "zombieModeData", c.zombieModeData);
    ReadField(j, "specialModeData", c.specialModeData);
    ReadField(j, "gunData", c.gunData);
    ReadField(j, "levelSelected", c.levelSelected);
    ReadField(j, "unlockedSprite", c.unlockedSprite);
    ReadField(j, "lockedSprite", c.lockedSprite);
    ReadColor(j, "selectedTextColor", c.selectedTextColor);
    ReadColor(j, "unlockedTextColor", c.unlockedTextColor);
    ReadColor(j, "lockedTextColor", c.lockedTextColor);
    ReadField(j, "selectedText", c.selectedText);
    ReadField(j, "lockedText", c.lockedText);
    ReadField(j, "unlockedText", c.unlockedText);
}

const LevelsData kNoLevel{};
const GunsData kNoGun{};
const std::vector<LevelsData> kNoLevels{};

}  // namespace

// The return value carries no sign of failure, so a caller sees only the container as LoadRecord
// left it.
GameStaticDataContainer GameStaticDataContainer::Load(std::string_view asset) {
    GameStaticDataContainer data;
    engine::Resources::LoadRecord(asset, data, ReadContainer);
    return data;
}

GameStaticDataContainer GameStaticDataContainer::FromJson(std::string_view text) {
    GameStaticDataContainer data;
    engine::json::ParseRecord(text, data, ReadContainer, "side-game static data");
    return data;
}

// The reference points into this container and must not outlive it. Sub-modes run from 0 to 3;
// another number logs a warning and gives an empty list.
const std::vector<LevelsData>& GameStaticDataContainer::Levels(int subMode) const {
    switch (subMode) {
        case 0: return levelData;
        case 1: return airportLevelData;
        case 2: return zombieModeData;
        case 3: return specialModeData;
        default:
            engine::Debug::LogWarning("[sidegame] static data: no sub-mode " + std::to_string(subMode));
            return kNoLevels;
    }
}

const LevelsData& GameStaticDataContainer::Level(int subMode, int level) const {
    const std::vector<LevelsData>& levels = Levels(subMode);
    // With 5 levels, 4 is the last valid index and 5 falls back to the empty level. An unknown
    // sub-mode also ends here, since its list is empty, and so logs two warnings.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        engine::Debug::LogWarning("[sidegame] static data: no level " + std::to_string(level) + " in sub-mode " +
                                  std::to_string(subMode) + "; using an empty level");
        return kNoLevel;
    }
    return levels[static_cast<std::size_t>(level)];
}

// Same rule as Level: an index outside the list, or any index while no guns are loaded, gives the
// default gun, so callers need no null test.
const GunsData& GameStaticDataContainer::Gun(int gun) const {
    if (gun < 0 || static_cast<std::size_t>(gun) >= gunData.size()) {
        engine::Debug::LogWarning("[sidegame] static data: no gun " + std::to_string(gun) + "; using a default gun");
        return kNoGun;
    }
    return gunData[static_cast<std::size_t>(gun)];
}
