#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* db, const char* sql, std::string& problem) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

bool Exec(sqlite3* db, const char* sql, std::string& problem) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    problem = sqlite3_errmsg(db);
    return false;
}

// Rolls back unless committed, so every early return leaves the file as it was.
class Transaction {
public:
    Transaction(sqlite3* db, std::string& problem) : db_(db) { begun_ = Exec(db_, "BEGIN IMMEDIATE", problem); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (begun_ && !committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool begun() const { return begun_; }
    bool Commit(std::string& problem) {
        committed_ = Exec(db_, "COMMIT", problem);
        return committed_;
    }

private:
    sqlite3* db_;
    bool begun_ = false;
    bool committed_ = false;
};

Database OpenFile(const std::string& path, std::string& problem) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) {
        problem = raw ? sqlite3_errmsg(raw) : "out of memory";
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), 1000);
    return db;
}

std::optional<int> CountTables(sqlite3* db, const char* sql, std::string& problem) {
    Statement count = Prepare(db, sql, problem);
    if (!count) return std::nullopt;
    if (sqlite3_step(count.get()) != SQLITE_ROW) {
        problem = sqlite3_errmsg(db);
        return std::nullopt;
    }
    return sqlite3_column_int(count.get(), 0);
}

bool HasExpectedColumns(sqlite3* db, std::string& problem) {
    Statement columns = Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", problem);
    if (!columns) return false;
    static constexpr const char* kExpected[] = {"key", "type", "value"};
    std::size_t index = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        if (index >= std::size(kExpected) || !name || std::string_view(name) != kExpected[index]) {
            problem = "the prefs table has other columns";
            return false;
        }
        ++index;
    }
    if (rc != SQLITE_DONE) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    if (index != std::size(kExpected)) {
        problem = "the prefs table lacks columns";
        return false;
    }
    return true;
}

// Makes sure the file holds our schema: creates it in an empty database, refuses a foreign one.
bool EnsureSchema(sqlite3* db, std::string& problem) {
    auto prefsTables =
        CountTables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", problem);
    if (!prefsTables) return false;
    if (*prefsTables == 1) return HasExpectedColumns(db, problem);
    auto anyTables = CountTables(db, "SELECT count(*) FROM sqlite_master", problem);
    if (!anyTables) return false;
    if (*anyTables > 0) {
        problem = "a database of another program (no prefs table)";
        return false;
    }
    return Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)", problem) &&
           Exec(db, "PRAGMA user_version = 1", problem);
}

std::optional<PrefValue> ReadRowValue(sqlite3_stmt* row, std::string_view type) {
    const int valueType = sqlite3_column_type(row, 2);
    if (type == "int" && valueType == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return PrefValue(static_cast<int>(v));
    }
    if (type == "float") {
        // SQLite stores NaN as NULL.
        if (valueType == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
        if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)
            return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
        return std::nullopt;
    }
    if (type == "string" && valueType == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return PrefValue(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    return std::nullopt;
}

bool LoadInto(sqlite3* db, PrefMap& values, const std::string& path, std::string& problem) {
    if (!EnsureSchema(db, problem)) return false;
    Statement rows = Prepare(db, "SELECT key, type, value FROM prefs", problem);
    if (!rows) return false;
    int skipped = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        std::optional<PrefValue> value;
        if (key && type) value = ReadRowValue(rows.get(), type);
        if (!value) {
            ++skipped;
            continue;
        }
        values.insert_or_assign(
            std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0))), std::move(*value));
    }
    if (rc != SQLITE_DONE) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    if (skipped > 0)
        Debug::LogWarning("[prefs] skipped " + std::to_string(skipped) + " unreadable entries in '" + path + "'");
    return true;
}

// Renames the damaged store (and a journal that would otherwise be replayed into the new one).
std::optional<std::string> SetAside(const std::string& path) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::string base = path + ".damaged-" + std::to_string(now);
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

}  // namespace

struct PrefsStore::Connection {
    Database db;
};

PrefsStore::PrefsStore(std::string path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path, PrefMap& values) {
    values.clear();
    std::string problem;
    Database db = OpenFile(path, problem);
    if (db && LoadInto(db.get(), values, path, problem))
        return std::unique_ptr<PrefsStore>(new PrefsStore(path, std::make_unique<Connection>(std::move(db))));

    db.reset();
    values.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Debug::LogError("[prefs] cannot create the store '" + path + "' (" + problem +
                        "); preferences are kept in memory only");
        return nullptr;
    }
    const auto moved = SetAside(path);
    if (!moved) {
        Debug::LogError("[prefs] store '" + path + "' is damaged (" + problem +
                        ") and could not be set aside; preferences are kept in memory only");
        return nullptr;
    }
    Debug::LogWarning("[prefs] store '" + path + "' is damaged (" + problem + "); set aside as '" + *moved +
                      "', starting with defaults");
    db = OpenFile(path, problem);
    if (!db || !LoadInto(db.get(), values, path, problem)) {
        Debug::LogError("[prefs] cannot create a new store '" + path + "' (" + problem +
                        "); preferences are kept in memory only");
        return nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(path, std::make_unique<Connection>(std::move(db))));
}

bool PrefsStore::Save(const PrefMap& values) {
    sqlite3* db = connection_->db.get();
    std::string problem;
    auto fail = [&] {
        Debug::LogError("[prefs] saving to '" + path_ + "' failed (" + problem +
                        "); the stored values are unchanged");
        return false;
    };
    Transaction transaction(db, problem);
    if (!transaction.begun()) return fail();
    if (!Exec(db, "DELETE FROM prefs", problem)) return fail();
    Statement insert = Prepare(db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", problem);
    if (!insert) return fail();
    for (const auto& [key, value] : values) {
        sqlite3_stmt* s = insert.get();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (key.size() > INT_MAX) {
            problem = "key too long";
            return fail();
        }
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 2, ToString(TypeOf(value)), -1, SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int64(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(s, 3, static_cast<double>(*f));
        } else {
            const auto& text = std::get<std::string>(value);
            if (text.size() > INT_MAX) {
                problem = "value of '" + key + "' too long";
                return fail();
            }
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(s) != SQLITE_DONE) {
            problem = sqlite3_errmsg(db);
            return fail();
        }
    }
    insert.reset();
    if (!transaction.Commit(problem)) return fail();
    return true;
}

}  // namespace engine
