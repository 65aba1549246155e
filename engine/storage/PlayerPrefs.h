#pragma once
// Small player preferences (settings, counters, flags) kept by key.
//
// Values live in memory and are readable at once after a set; Save writes what changed since the last save to
// `prefs.db` in the data folder in one transaction (see PrefsStore for the file). Choices made here:
//   - A key holds one type; setting it with another type replaces it. A get of the wrong type answers the
//     caller's default, as does a missing key.
//   - Open loads the store and replaces what is in memory; Close saves, closes and empties memory (the engine
//     calls it at quit, so quitting saves). Opening another folder while open closes the first one.
//   - Sets before Open work in memory; Save before Open writes nothing and warns.
//   - Setting a key to the value it already has is no change. A failed save keeps its changes for the next.
//   - A damaged store is set aside and the game runs on defaults. When no store can be opened (an unwritable
//     folder, a store that stays busy or unreadable) the session runs from memory and each Save reports the
//     failure; the file on disk is left as it was.
//   - Open first removes temporary files that a killed save left in the folder.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/PrefValue.h"

namespace engine {

struct PrefEntry {
    std::string key;
    PrefType type;
    nlohmann::json value;
};

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // True when everything is on disk.
    static bool Save();

    // True when a store is open on disk (false: memory only).
    static bool Open(const std::string& dataDir);
    static void Close();
    static bool isOpen();
    // Clears memory and drops the store without saving or touching the file.
    static void ResetForTests();

    // For state dumps: keys in order, and every entry with its type and value.
    static std::vector<std::string> Keys();
    static std::vector<PrefEntry> Snapshot();
    // {"key": {"type": "int", "value": 3}, ...}
    static nlohmann::json ToJson();

    static constexpr const char* kFileName = "prefs.db";
};

}  // namespace engine
