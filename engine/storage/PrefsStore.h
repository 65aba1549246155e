#pragma once
// The SQLite file behind PlayerPrefs (engine-internal; game code uses PlayerPrefs).
//
// Layout: one table `prefs(key TEXT PRIMARY KEY, type TEXT, value)` with type "int", "float" or "string" and the
// value stored in the matching SQLite type, so the file reads plainly in any SQLite shell. Save rewrites the
// whole table in one transaction, which rolls back on any error and leaves the previous contents.
//
// Opening a file that is not an SQLite database, cannot be read, or has a `prefs` table of another shape sets
// it aside as `prefs.db.damaged-<unix time>` (with its journal, if any) and starts an empty store. Rows of an
// unknown type are skipped with a warning; the rest load.
#include <memory>
#include <string>

#include "engine/storage/PrefValue.h"

namespace engine {

class PrefsStore {
public:
    // Opens (or creates) the store at `path` and fills `values` with its contents. Null when no store could be
    // opened at all (the folder is unwritable); the caller then runs from memory.
    static std::unique_ptr<PrefsStore> Open(const std::string& path, PrefMap& values);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool Save(const PrefMap& values);
    const std::string& path() const { return path_; }

private:
    struct Connection;
    PrefsStore(std::string path, std::unique_ptr<Connection> connection);

    std::string path_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
