#pragma once
// The SQLite file behind PlayerPrefs (engine-internal; game code uses PlayerPrefs).
//
// Layout: one table `prefs(key TEXT PRIMARY KEY, type TEXT, value)` with type "int", "float" or "string" and the
// value stored in the matching SQLite type, so the file reads plainly in any SQLite shell. Save writes only the
// keys that changed since the last save (set or deleted), in one transaction that rolls back on any error and
// leaves the previous contents. Rows this game did not change are never touched, so rows it cannot read stay
// as they are and a second program on the same folder keeps its own writes.
//
// Only a file SQLite reports as corrupt or not a database, or one whose `prefs` table has another shape (a
// foreign database), is set aside as `prefs.db.damaged-<unix time>` (with its journal, if any) and replaced by
// an empty store. A store that is busy, unreadable or hit by an I/O error is retried a few times and then left
// alone: the session runs from memory with an error line, and the file is never replaced. An empty (0-byte)
// file is logged. Rows of an unknown type or unreadable value are skipped with a warning; the rest load.
#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/PrefValue.h"

namespace engine {

// The keys set or deleted since the last save; `all` after a delete-all (the table is rewritten).
struct PrefChanges {
    std::set<std::string, std::less<>> keys;
    bool all = false;
    void Clear() {
        keys.clear();
        all = false;
    }
};

class PrefsStore {
public:
    // Opens (or creates) the store at `path` and fills `values` with its contents. Null when no store could be
    // opened at all (the folder is unwritable); the caller then runs from memory.
    static std::unique_ptr<PrefsStore> Open(const std::string& path, PrefMap& values);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Writes `changes` from `values` (a key in `changes` but not in `values` is deleted).
    bool Save(const PrefMap& values, const PrefChanges& changes);

    static constexpr int kOpenAttempts = 3;
    static constexpr std::chrono::milliseconds kRetryPause{200};
    const std::string& path() const { return path_; }

private:
    struct Connection;
    PrefsStore(std::string path, std::unique_ptr<Connection> connection);

    std::string path_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
