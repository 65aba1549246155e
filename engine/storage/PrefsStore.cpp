/*
 * Loads and saves the preferences table of a SQLite file and decides what to do when that file
 * cannot be used. Open makes a limited number of attempts, each of which checks or creates the
 * schema before reading rows. A Problem carries the cause of a failure back to Open, which then
 * chooses between retrying, setting the file aside and giving up. Save does its deletes and
 * inserts inside one Transaction, whose destructor rolls back unless the commit succeeded.
 * Connections and statements sit in owning pointers, so early returns release them.
 */
#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <thread>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// sqlite3_close_v2 puts off the real close until the last statement is finalized, so a Statement
// may outlive its Database without leaking the connection.
struct DatabaseCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What went wrong, with SQLite's primary result code: only a corrupt file or one that is not a database (or a
// database of another shape, kForeign) may be set aside; busy, I/O and permission errors leave the file alone.
struct Problem {
    // Negative, so it cannot collide with the codes From stores, which are masked to 0..255.
    static constexpr int kForeign = -1;
    int code = SQLITE_OK;
    std::string text;

    void From(sqlite3* db) {
        // The low byte is the primary code: an extended I/O error such as 266 (10 + 256) becomes
        // 10, SQLITE_IOERR. Call this before anything else uses the connection, since a later call
        // may replace the error.
        code = sqlite3_errcode(db) & 0xff;
        text = sqlite3_errmsg(db);
    }
    void Foreign(std::string why) {
        code = kForeign;
        text = std::move(why);
    }
    bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == kForeign; }
};

Statement Prepare(sqlite3* db, const char* sql, Problem& problem) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        problem.From(db);
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

bool Exec(sqlite3* db, const char* sql, Problem& problem) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    problem.From(db);
    return false;
}

// Rolls back unless committed, so every early return leaves the file as it was.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here as a failed
    // begin and not halfway through the changes.
    Transaction(sqlite3* db, Problem& problem) : db_(db) { begun_ = Exec(db_, "BEGIN IMMEDIATE", problem); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (begun_ && !committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool begun() const { return begun_; }
    bool Commit(Problem& problem) {
        // A failed COMMIT leaves committed_ false, so the destructor still rolls back and the
        // connection does not stay inside a transaction.
        committed_ = Exec(db_, "COMMIT", problem);
        return committed_;
    }

private:
    sqlite3* db_;
    bool begun_ = false;
    bool committed_ = false;
};

Database OpenFile(const std::string& path, Problem& problem) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) {
        if (raw) {
            problem.From(raw);
        } else {
            problem.code = SQLITE_NOMEM;
            problem.text = "out of memory";
        }
        return nullptr;
    }
    // Applies to each wait for a lock. With three attempts and two pauses, a locked file can hold
    // up Open for about 3 × 1000 + 2 × 200 = 3400 ms.
    sqlite3_busy_timeout(db.get(), 1000);
    return db;
}

// The result is empty on an error, which callers must keep apart from a count of 0. A count query
// gives one row, so any other step result is a failure.
std::optional<int> CountTables(sqlite3* db, const char* sql, Problem& problem) {
    Statement count = Prepare(db, sql, problem);
    if (!count) return std::nullopt;
    if (sqlite3_step(count.get()) != SQLITE_ROW) {
        problem.From(db);
        return std::nullopt;
    }
    return sqlite3_column_int(count.get(), 0);
}

// Compares column names in table order; declared types and constraints are not checked. A false
// result comes with problem filled in, either as foreign or with SQLite's own error.
bool HasExpectedColumns(sqlite3* db, Problem& problem) {
    Statement columns = Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", problem);
    if (!columns) return false;
    static constexpr const char* kExpected[] = {"key", "type", "value"};
    std::size_t index = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        // The index test comes first, so a fourth column (index 3) is refused before kExpected is
        // read past its end.
        if (index >= std::size(kExpected) || !name || std::string_view(name) != kExpected[index]) {
            problem.Foreign("the prefs table has other columns");
            return false;
        }
        ++index;
    }
    // The loop also ends on an error, which must not be mistaken for a table with too few columns:
    // that would mark a merely busy file as foreign and get it set aside.
    if (rc != SQLITE_DONE) {
        problem.From(db);
        return false;
    }
    if (index != std::size(kExpected)) {
        problem.Foreign("the prefs table lacks columns");
        return false;
    }
    return true;
}

// Makes sure the file holds our schema: creates it in an empty database, refuses a foreign one.
bool EnsureSchema(sqlite3* db, Problem& problem) {
    // Opening a file does not yet read its contents, so this first query is where a corrupt file
    // or one that is not a database usually shows itself.
    auto prefsTables =
        CountTables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", problem);
    if (!prefsTables) return false;
    if (*prefsTables == 1) return HasExpectedColumns(db, problem);
    // Counts indexes, views and triggers as well as tables, so only a database with nothing in it
    // gets our table.
    auto anyTables = CountTables(db, "SELECT count(*) FROM sqlite_master", problem);
    if (!anyTables) return false;
    if (*anyTables > 0) {
        problem.Foreign("a database of another program (no prefs table)");
        return false;
    }
    // The value column has no declared type, so SQLite keeps each value in the type it was bound
    // with: the string "3" stays text and the int 3 stays an integer.
    return Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)", problem) &&
           Exec(db, "PRAGMA user_version = 1", problem);
}

// Gives a value only when the type word and the type SQLite actually stored agree; otherwise the
// result is empty and LoadInto skips the row.
std::optional<PrefValue> ReadRowValue(sqlite3_stmt* row, std::string_view type) {
    const int valueType = sqlite3_column_type(row, 2);
    if (type == "int" && valueType == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits, so a row may hold 3000000000, which is skipped rather than
        // cut down to a different int.
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return PrefValue(static_cast<int>(v));
    }
    if (type == "float") {
        // SQLite stores NaN as NULL.
        if (valueType == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
        // Integers are accepted too, since a row edited by hand may hold 1 where 1.0 was meant.
        if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)
            return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
        return std::nullopt;
    }
    if (type == "string" && valueType == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // The byte count is asked for after the text, so it measures the UTF-8 form, and using it
        // keeps any zero bytes inside the string.
        return PrefValue(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    return std::nullopt;
}

// May fail after some rows have already gone into values, so the caller has to clear the map on a
// false result.
bool LoadInto(sqlite3* db, PrefMap& values, const std::string& path, Problem& problem) {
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
    // Damage or a lock can end the loop partway through the table; without this check a partial
    // load would pass as complete.
    if (rc != SQLITE_DONE) {
        problem.From(db);
        return false;
    }
    if (skipped > 0)
        Debug::LogWarning("[prefs] skipped " + std::to_string(skipped) + " unreadable entries in '" + path +
                          "'; they stay in the file untouched");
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
    // Two files set aside within the same second would share a name, so the second gets "-2", the
    // third "-3". An error from exists reads as false and ends the search.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    // SQLite finds these files by the database name plus a suffix, so they take the new name with
    // the same suffix and stay paired with the damaged file.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

}  // namespace

struct PrefsStore::Connection {
    explicit Connection(Database opened) : db(std::move(opened)) {}
    Database db;
};

PrefsStore::PrefsStore(std::string path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

// Defined here because destroying connection_ needs the full Connection type, which the header
// only declares.
PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path, PrefMap& values) {
    values.clear();
    std::error_code ec;
    // Only a log line: SQLite treats a 0-byte file as an empty database, so the load below creates
    // the table in it.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec)
        Debug::LogWarning("[prefs] store '" + path + "' is an empty file; starting with defaults");

    Problem problem;
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        // Starts clean, so the decisions after the loop rest on the last attempt alone.
        problem = {};
        // Local to the loop body, so the break below closes the connection before SetAside renames
        // the file.
        Database db = OpenFile(path, problem);
        if (db && LoadInto(db.get(), values, path, problem))
            return std::unique_ptr<PrefsStore>(new PrefsStore(path, std::make_unique<Connection>(std::move(db))));
        values.clear();
        if (problem.damaged()) break;
        // Busy (another program holds it), I/O or permission trouble: the file may well be healthy.
        if (attempt < kOpenAttempts) std::this_thread::sleep_for(kRetryPause);
    }

    // The open was allowed to create the file, so if nothing is there now the location itself is
    // the trouble and there is nothing to set aside.
    if (!fs::exists(path, ec)) {
        Debug::LogError("[prefs] cannot create the store '" + path + "' (" + problem.text +
                        "); preferences are kept in memory only");
        return nullptr;
    }
    if (!problem.damaged()) {
        Debug::LogError("[prefs] cannot read the store '" + path + "' (" + problem.text +
                        "); this session keeps preferences in memory only and leaves the file as it is");
        return nullptr;
    }
    const auto moved = SetAside(path);
    if (!moved) {
        Debug::LogError("[prefs] store '" + path + "' is damaged (" + problem.text +
                        ") and could not be set aside; preferences are kept in memory only");
        return nullptr;
    }
    Debug::LogWarning("[prefs] store '" + path + "' is damaged (" + problem.text + "); set aside as '" + *moved +
                      "', starting with defaults");
    // The path is free after the rename, so this creates a new file and LoadInto gives it the
    // table.
    Database db = OpenFile(path, problem);
    if (!db || !LoadInto(db.get(), values, path, problem)) {
        Debug::LogError("[prefs] cannot create a new store '" + path + "' (" + problem.text +
                        "); preferences are kept in memory only");
        values.clear();
        return nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(path, std::make_unique<Connection>(std::move(db))));
}

namespace {

bool BindValue(sqlite3_stmt* s, int index, const std::string& key, const PrefValue& value, Problem& problem) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int64(s, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // Widening to double is exact, so the cast back in ReadRowValue returns the same float. A
        // NaN is stored as NULL and comes back as NaN.
        sqlite3_bind_double(s, index, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        // The length is passed to SQLite as an int. The key is cut to 64 bytes to keep the log
        // line short.
        if (text.size() > INT_MAX) {
            problem.text = "value of '" + key.substr(0, 64) + "' too long";
            return false;
        }
        // SQLITE_STATIC means SQLite does not copy the text. It belongs to the map entry, which
        // stays unchanged until the statement has been stepped.
        sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return true;
}

}  // namespace

bool PrefsStore::Save(const PrefMap& values, const PrefChanges& changes) {
    // With nothing changed the file is not touched at all, not even locked.
    if (!changes.all && changes.keys.empty()) return true;
    sqlite3* db = connection_->db.get();
    Problem problem;
    auto fail = [&] {
        Debug::LogError("[prefs] saving to '" + path_ + "' failed (" + problem.text +
                        "); the stored values are unchanged");
        return false;
    };
    // Declared before the statements, so on an early return they are finalized first and the
    // rollback runs last.
    Transaction transaction(db, problem);
    if (!transaction.begun()) return fail();
    // Part of the same transaction, so if a later insert fails the old rows come back.
    if (changes.all && !Exec(db, "DELETE FROM prefs", problem)) return fail();
    Statement upsert = Prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", problem);
    Statement remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1", problem);
    if (!upsert || !remove) return fail();
    // Writes one key: a null value deletes its row, any other value inserts or replaces it. The
    // two prepared statements are reused for all keys.
    auto write = [&](const std::string& key, const PrefValue* value) {
        if (key.size() > INT_MAX) {
            problem.text = "key too long";
            return false;
        }
        sqlite3_stmt* s = value ? upsert.get() : remove.get();
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_text(s, 2, ToString(TypeOf(*value)), -1, SQLITE_STATIC);
            if (!BindValue(s, 3, key, *value, problem)) return false;
        }
        if (sqlite3_step(s) != SQLITE_DONE) {
            problem.From(db);
            return false;
        }
        return true;
    };
    if (changes.all) {
        for (const auto& [key, value] : values)
            if (!write(key, &value)) return fail();
    } else {
        for (const auto& key : changes.keys) {
            const auto it = values.find(key);
            // With changes {a, b} and values holding only a, a is written and b is deleted.
            // Deleting a key that has no row still ends in SQLITE_DONE, so it is not an error.
            if (!write(key, it == values.end() ? nullptr : &it->second)) return fail();
        }
    }
    upsert.reset();
    remove.reset();
    if (!transaction.Commit(problem)) return fail();
    return true;
}

}  // namespace engine
