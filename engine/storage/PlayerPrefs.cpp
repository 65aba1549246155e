/*
 * Keeps preferences in one process-wide map and records which keys changed, so that Save can hand
 * just those to the SQLite store. Getters read the map alone; setters go through Set, which
 * updates the map and the change list together. Open fills the map from the store, Save empties
 * the change list once the store has accepted it, and Close saves before it clears both. Nothing
 * here locks the shared state, so callers must not use it from two threads at once.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PrefsStore.h"

namespace engine {

// These words are also what the store writes in the type column and compares on load, so changing
// one makes rows already saved under it unreadable.
const char* ToString(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "unknown";
}

namespace {

struct PrefsState {
    PrefMap values;
    PrefChanges changes;
    std::unique_ptr<PrefsStore> store;
    // Set by Open even when no store could be opened, so open with a null store means a
    // memory-only session.
    bool open = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <class T>
T GetAs(std::string_view key, T defaultValue) {
    const auto& values = State().values;
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // No conversion between types: an int 3 read through GetFloat answers the default, not 3.0f.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, PrefValue value) {
    auto& state = State();
    const auto it = state.values.find(key);
    // The variant compares the held type first, so replacing int 1 with float 1.0f counts as a
    // change.
    if (it != state.values.end() && it->second == value) return;  // unchanged: nothing to save over another writer
    state.changes.keys.emplace(key);
    state.values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return GetAs<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetAs<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetAs<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return State().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& state = State();
    // Marked even when absent here: the file may hold the key as a row this game could not read.
    state.changes.keys.emplace(key);
    if (auto it = state.values.find(key); it != state.values.end()) state.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    state.values.clear();
    // The single marks are no longer needed: with all set, Save rewrites the table from the map,
    // which includes keys set after this call.
    state.changes.Clear();
    state.changes.all = true;
}

bool PlayerPrefs::Save() {
    auto& state = State();
    if (!state.open) {
        Debug::LogWarning("[prefs] Save before Open; values stay in memory");
        return false;
    }
    if (!state.store) return false;
    if (!state.store->Save(state.values, state.changes)) return false;  // the changes stay for the next try
    state.changes.Clear();
    return true;
}

bool PlayerPrefs::Open(const std::string& dataDir) {
    // Closing first sends pending changes to the old folder's store before the map is refilled
    // from the new one.
    if (State().open) Close();
    auto& state = State();
    state.open = true;
    if (!Directory::CreateDirectory(dataDir)) {
        state.values.clear();
        Debug::LogError("[prefs] no data folder '" + dataDir + "'; preferences are kept in memory only");
        return false;
    }
    // Marks from sets made before Open must go with their values. A leftover mark for a key that
    // is missing from the loaded map would make the next Save delete its row.
    state.changes.Clear();
    // A save killed halfway leaves its temporary file behind; this is the start of a run in that folder.
    File::RemoveStaleTemporaries(dataDir);
    state.store = PrefsStore::Open(Path::Combine(dataDir, kFileName), state.values);
    return state.store != nullptr;
}

void PlayerPrefs::Close() {
    auto& state = State();
    if (!state.open) return;
    // Has to run before the lines below, as it needs the store, the map and the change list
    // intact.
    Save();
    state.store.reset();
    state.values.clear();
    state.changes.Clear();
    state.open = false;
}

bool PlayerPrefs::isOpen() { return State().store != nullptr; }

void PlayerPrefs::ResetForTests() {
    auto& state = State();
    state.store.reset();
    state.values.clear();
    state.changes.Clear();
    state.open = false;
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State().values) keys.push_back(key);
    return keys;
}

std::vector<PrefEntry> PlayerPrefs::Snapshot() {
    std::vector<PrefEntry> entries;
    for (const auto& [key, value] : State().values) {
        nlohmann::json json = std::visit([](const auto& v) { return nlohmann::json(v); }, value);
        entries.push_back({key, TypeOf(value), std::move(json)});
    }
    return entries;
}

nlohmann::json PlayerPrefs::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    // Snapshot returns copies, so moving the value out of an entry leaves the stored preference
    // alone.
    for (auto& entry : Snapshot()) out[entry.key] = {{"type", ToString(entry.type)}, {"value", std::move(entry.value)}};
    return out;
}

}  // namespace engine
