#include "engine/base/settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Written beside each value so the file reads well in an SQL shell; reads convert from the text itself.
enum class ValueType : int { Int = 0, Bool = 1, String = 2, Float = 3, Double = 4 };

// The whole text must be the number: "12abc" is not 12.
template <typename Number>
std::optional<Number> numberOf(const std::string& text) {
    // from_chars ignores the locale and takes neither leading blanks nor a plus sign, so " 12" and
    // "+12" are refused too. A number out of range for the type also gives nullopt.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> wordFlagOf(const std::string& text) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "yes") return true;
    if (lower == "false" || lower == "no") return false;
    return std::nullopt;
}

// to_chars writes the shortest text that parses back to the same value of that type: 0.1f becomes
// "0.1". getDouble() on that key then yields the double 0.1, not the widened float.
template <typename Number>
std::string textOf(Number value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

void reportUnconvertible(const std::string& key, const std::string& text, const char* wanted) {
    // The start is enough to recognise a value; a damaged one may be megabytes long.
    constexpr std::size_t kShown = 64;
    const std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    log("Settings: key \"%s\" holds \"%s\", which is not %s; using the default", key.c_str(), shown.c_str(),
        wanted);
}

// The integrity report spans lines; the log keeps one line per event.
std::string onOneLine(std::string text) {
    // The search resumes at the replaced spot; the inserted "; " holds no newline, so the loop
    // moves on and ends. "a\nb" becomes "a; b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, "; ");
    }
    return text;
}

// The outcome picks the next step in open(): Foreign moves to a sibling file name, Unreadable
// moves the file aside and starts afresh, Locked and Failed go on to a read-only attempt.
enum class OpenOutcome { Ready, Unreadable, Foreign, Locked, Failed };

struct OpenResult {
    OpenOutcome outcome;
    std::string reason;
};

// ReadWrite creates a missing file; the other two do not. Immutable tells SQLite that the file
// cannot change, so it takes no locks and does not look at a WAL.
enum class Access { ReadWrite, ReadOnly, Immutable };

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// A damaged store is kept for inspection under a name that never overwrites an earlier one.
std::string moveAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(Clock::instance().unixTime());
    std::string aside = base;
    // If "x.corrupt-100" is taken, "x.corrupt-100-2" is tried, then "x.corrupt-100-3", until a
    // name is free.
    for (int n = 2; exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
    // SQLite finds these companions by the name of the database. They follow it so that their
    // contents stay with the old file and are not taken for part of the fresh store.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::string from = path + companion;
        if (exists(from)) std::rename(from.c_str(), (aside + companion).c_str());
    }
    return aside;
}

// "settings.sqlite" -> "settings.vormak.sqlite": where the store lives when another program owns the file.
std::string besidePath(const std::string& path) {
    std::filesystem::path beside(path);
    const std::string extension = beside.extension().string();
    // The extension is read first because this call replaces it. A name without one, such as
    // "store", becomes "store.vormak".
    beside.replace_extension(".vormak" + extension);
    return beside.string();
}

// A value not yet in the file; without text it is a removal. An increment (`delta`) is added to what the
// file holds when it is written, under the write lock, so another writer's change in between is kept.
struct Held {
    Held() = default;
    Held(std::optional<std::string> written, ValueType kind) : text(std::move(written)), type(kind) {}
    static Held increment(long long by, long long lo, long long hi) {
        Held held(std::nullopt, ValueType::Int);
        held.delta = by;
        held.atLeast = lo;
        held.atMost = hi;
        return held;
    }

    std::optional<std::string> text;
    ValueType type = ValueType::String;
    std::optional<long long> delta;
    long long atLeast = 0;
    long long atMost = 0;
};

long long sumWithin(long long base, long long delta, long long atLeast, long long atMost) {
    const long long sum = delta > 0 ? (base > LLONG_MAX - delta ? LLONG_MAX : base + delta)
                                    : (base < LLONG_MIN - delta ? LLONG_MIN : base + delta);
    return std::clamp(sum, atLeast, atMost);
}

// `later` on top of `earlier` for the same key: an increment on a written value is a written value.
Held combined(const Held& earlier, Held later) {
    if (!later.delta) return later;
    if (earlier.delta) {
        later.delta = sumWithin(*earlier.delta, *later.delta, LLONG_MIN / 2, LLONG_MAX / 2);
        return later;
    }
    const long long base = earlier.text ? numberOf<long long>(*earlier.text).value_or(0) : 0;
    return Held(textOf(sumWithin(base, *later.delta, later.atLeast, later.atMost)), ValueType::Int);
}

// Gives only the keys, quoted and in map order, for log lines: "a", "b". The values stay out of
// the log.
std::string keyList(const std::map<std::string, Held>& values) {
    std::string names;
    for (const auto& [key, held] : values) names += (names.empty() ? "\"" : ", \"") + key + "\"";
    return names;
}

// Opening waits a while for a lock (it is before the first frame); a write never does: it would stall the
// frame, so a value the lock refuses is held and retried off the frame every kRetryEvery.
constexpr int kOpenLockWaitMs = 2000;
constexpr int kReadOnlyLockWaitMs = 250;
constexpr auto kRetryEvery = std::chrono::milliseconds(500);

// Marks a file as this store's own ("VKMK"): a file with another mark, or none and other tables, is
// another program's.
constexpr int kApplicationId = 0x564B4D4B;
// The journal stays small beside a store of a few pages: checkpointed every 64 pages and cut back to this
// size after, so it cannot fill a small disk.
constexpr int kCheckpointPages = 64;
constexpr int kJournalLimitBytes = 256 * 1024;

bool isFull(int rc) { return (rc & 0xff) == SQLITE_FULL; }

}  // namespace

struct Settings::Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    bool readOnly = false;
    // Values the file has not taken yet (every value when no file is open), so the game runs on with them.
    std::map<std::string, Held> unsaved;
    // The open transaction's values, committed together.
    std::map<std::string, Held> group;
    int groupDepth = 0;
    bool groupAbandoned = false;
    bool keepsProfile = false;   // a file was asked for, so values still unsaved at close are a loss
    bool scratch = false;        // thrown away with its directory: nothing is worth syncing
    bool reportedMemoryOnly = false;
    bool writesFailing = false;
    // Retries held values while writes fail, so a lock held elsewhere costs no frame its wait.
    std::thread retrier;
    std::condition_variable wake;
    bool stopping = false;

    ~Store() { disconnect(); }

    void startRetrying() {
        stopping = false;
        retrier = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            while (!stopping) {
                wake.wait_for(lock, kRetryEvery);
                if (!stopping && writesFailing && groupDepth == 0) saveHeld();
            }
        });
    }

    void stopRetrying() {
        if (!retrier.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        retrier.join();
    }

    void disconnect() {
        stopRetrying();
        for (sqlite3_stmt** statement : {&select, &upsert, &erase}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // The store opened by default may learn afterwards that it is scratch.
    void makeScratch(bool wanted) {
        if (wanted == scratch) return;
        scratch = wanted;
        // Without a writable connection only the flag changes; prepare() reads it at the next
        // connect.
        if (db && !readOnly) sqlite3_exec(db, scratch ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }

    OpenResult connect(const std::string& path, Access access) {
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        std::string name = path;
        if (access != Access::ReadWrite) flags = SQLITE_OPEN_READONLY;
        if (access == Access::Immutable) {
            // A read-only directory may not hold the WAL index a read needs; the file itself is enough.
            // The path goes into a URI, so its reserved characters are escaped.
            flags |= SQLITE_OPEN_URI;
            name = "file:";
            for (const char c : path) {
                if (c == '%' || c == '?' || c == '#') {
                    char escaped[4];
                    std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
                    name += escaped;
                } else {
                    name += c;
                }
            }
            name += "?immutable=1";
        }
        const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            OpenResult failed{OpenOutcome::Failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
            disconnect();
            return failed;
        }
        sqlite3_busy_timeout(db, access == Access::ReadWrite ? kOpenLockWaitMs : kReadOnlyLockWaitMs);
        readOnly = access != Access::ReadWrite || sqlite3_db_readonly(db, "main") == 1;
        OpenResult result = prepare();
        if (result.outcome != OpenOutcome::Ready) {
            disconnect();
            return result;
        }
        if (!readOnly) {
            sqlite3_busy_timeout(db, 0);
            startRetrying();
        }
        return result;
    }

    OpenResult problem(int rc, const std::string& what) const {
        // Extended result codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is
        // 517, and 517 & 0xff is 5, SQLITE_BUSY.
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            return {OpenOutcome::Locked, what + ": it is locked by another program"};
        }
        // SQLITE_ERROR counts as damage because a kv table of the wrong shape reports it: without
        // a type column, preparing the probe in prepare() fails this way and open() moves the file
        // aside.
        const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
        return {damaged ? OpenOutcome::Unreadable : OpenOutcome::Failed, what + ": " + sqlite3_errmsg(db)};
    }

    OpenResult prepare() {
        // Checked before anything is written, so a damaged file is moved aside exactly as it was found.
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return problem(rc, "integrity check");
        rc = sqlite3_step(check);
        const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        std::string report = verdict ? reinterpret_cast<const char*>(verdict) : "";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return problem(rc, "integrity check");
        if (report != "ok") return {OpenOutcome::Unreadable, "integrity check: " + onOneLine(report)};

        // Ours: marked so, or (made before the mark) a file holding exactly our one table; an empty file is
        // new. Anything else belongs to another program and is never written.
        const int mark = intPragma("PRAGMA application_id");
        int tables = 0;
        bool hasKv = false;
        rc = schemaOf(tables, hasKv);
        if (rc != SQLITE_OK) return problem(rc, "table list");
        if (mark != kApplicationId) {
            if (mark != 0) return {OpenOutcome::Foreign, "it is marked as another program's (application id " + std::to_string(mark) + ")"};
            if (tables > 0 && !(tables == 1 && hasKv && kvIsOurs() && intPragma("PRAGMA user_version") == 0)) {
                return {OpenOutcome::Foreign, "its tables are not the store's own"};
            }
        }

        // Reading a row proves an existing table is readable, not only the file.
        if (hasKv) {
            sqlite3_stmt* probe = nullptr;
            rc = sqlite3_prepare_v2(db, "SELECT key, value, type FROM kv LIMIT 1", -1, &probe, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(probe);
            sqlite3_finalize(probe);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return problem(rc, "table kv");
        }

        if (readOnly) {
            if (!hasKv) return {OpenOutcome::Failed, "it cannot be written and holds no saved values"};
            rc = sqlite3_prepare_v3(db, "SELECT value FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                    &select, nullptr);
            return rc == SQLITE_OK ? OpenResult{OpenOutcome::Ready, {}} : problem(rc, "table kv");
        }

        // WAL with a full sync: each set is one committed, fsync'd transaction before it returns (a scratch
        // store only commits; it says so before the journal changes, which syncs otherwise).
        const std::string checkpointEvery = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages);
        const std::string journalLimit = "PRAGMA journal_size_limit=" + std::to_string(kJournalLimitBytes);
        const std::string markIt = "PRAGMA application_id=" + std::to_string(kApplicationId);
        for (const char* sql : {scratch ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL", "PRAGMA journal_mode=WAL",
                                checkpointEvery.c_str(), journalLimit.c_str(),
                                "CREATE TABLE IF NOT EXISTS kv("
                                "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, type INTEGER NOT NULL)"}) {
            rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return problem(rc, sql);
        }
        if (mark != kApplicationId) {
            rc = sqlite3_exec(db, markIt.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return problem(rc, "marking the store");
        }

        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&select, "SELECT value FROM kv WHERE key = ?1"},
            {&upsert, "INSERT OR REPLACE INTO kv(key, value, type) VALUES(?1, ?2, ?3)"},
            {&erase, "DELETE FROM kv WHERE key = ?1"},
        };
        for (const auto& [statement, sql] : statements) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            if (rc != SQLITE_OK) return problem(rc, "table kv");
        }
        return {OpenOutcome::Ready, {}};
    }

    int intPragma(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        int value = 0;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
        return value;
    }

    // Counts the tables and says whether one is kv; anything but tables and kv's own key index counts as
    // a table too, so a file with more than our one table is never taken for ours.
    int schemaOf(int& tables, bool& hasKv) const {
        sqlite3_stmt* probe = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &probe, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(probe)) == SQLITE_ROW) {
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(probe, 0));
            const auto* rawName = sqlite3_column_text(probe, 1);
            const std::string name = rawName ? reinterpret_cast<const char*>(rawName) : "";
            if (type == "index" && name == "sqlite_autoindex_kv_1") continue;
            ++tables;
            if (type == "table" && name == "kv") hasKv = true;
        }
        sqlite3_finalize(probe);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // kv with exactly the store's columns, in its order.
    bool kvIsOurs() const {
        sqlite3_stmt* columns = nullptr;
        std::string names;
        if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('kv')", -1, &columns, nullptr) == SQLITE_OK) {
            while (sqlite3_step(columns) == SQLITE_ROW) names += std::string(reinterpret_cast<const char*>(sqlite3_column_text(columns, 0))) + ",";
        }
        sqlite3_finalize(columns);
        return names == "key,value,type,";
    }

    static void bindKey(sqlite3_stmt* statement, const std::string& key) {
        // The length is passed explicitly, and SQLITE_TRANSIENT makes SQLite take its own copy, so
        // the caller's string need not outlive the call.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }

    // Returns the step's code, SQLITE_DONE on success. The reset makes the statement ready for its
    // next use, and clearing the bindings drops the copied text.
    static int run(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc;
    }

    // Null means that this map knows nothing of the key; a Held without text means that the key is
    // to be removed. The pointer holds only while the map is unchanged and the mutex is held.
    static const Held* pending(const std::map<std::string, Held>& values, const std::string& key) {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    std::optional<std::string> find(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex);
        const Held* inGroup = pending(group, key);
        const Held* inUnsaved = pending(unsaved, key);
        if (inGroup && !inGroup->delta) return inGroup->text;
        if (!inGroup && inUnsaved && !inUnsaved->delta) return inUnsaved->text;
        // What is left: the file's value, with the held increments on top.
        Held value(fromFile(key), ValueType::Int);
        if (inUnsaved) value = combined(value, *inUnsaved);
        if (inGroup) value = combined(value, *inGroup);
        return value.text;
    }

    // Called locked.
    std::optional<std::string> fromFile(const std::string& key) {
        if (!db) return std::nullopt;
        bindKey(select, key);
        std::optional<std::string> found;
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const int size = sqlite3_column_bytes(select, 0);
            found = text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
        } else if (rc != SQLITE_DONE) {
            log("Settings: cannot read key \"%s\": %s; using the default", key.c_str(), sqlite3_errmsg(db));
        }
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
        return found;
    }

    int write(const std::string& key, const Held& given) {
        // Inside the write transaction: the file's value cannot change before this one is written.
        const Held held = given.delta ? combined(Held(fromFile(key), ValueType::Int), given) : given;
        bindKey(held.text ? upsert : erase, key);
        if (!held.text) return run(erase);
        sqlite3_bind_text(upsert, 2, held.text->data(), static_cast<int>(held.text->size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 3, static_cast<int>(held.type));
        return run(upsert);
    }

    // Writes every held value in one transaction: the file takes all of them or none. Called locked.
    bool saveHeld() {
        if (unsaved.empty()) return true;
        if (!db) {
            if (!reportedMemoryOnly) {
                log("Settings: no store file is open; %s and every later value are kept in memory only",
                    keyList(unsaved).c_str());
                reportedMemoryOnly = true;
            }
            return false;
        }
        if (readOnly) return false;   // said once when the store was opened
        int rc = writeHeld();
        if (isFull(rc)) {
            // The journal may be what filled the disk: folded into the file and cut back, it frees room.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            rc = writeHeld();
        }
        if (rc == SQLITE_OK) {
            if (writesFailing) log("Settings: writing to the store works again; %s written", keyList(unsaved).c_str());
            writesFailing = false;
            unsaved.clear();
            return true;
        }
        const std::string error = sqlite3_errstr(rc);
        if (!writesFailing) {
            log("Settings: cannot write %s: %s; keeping them in memory until a write succeeds",
                keyList(unsaved).c_str(), error.c_str());
        }
        writesFailing = true;
        return false;
    }

    // One transaction for every held value; rolled back whole when any part fails. Called locked.
    int writeHeld() {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (auto it = unsaved.begin(); rc == SQLITE_OK && it != unsaved.end(); ++it) {
            rc = write(it->first, it->second);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }

    static void hold(std::map<std::string, Held>& values, const std::string& key, Held held) {
        const auto found = values.find(key);
        if (found == values.end()) {
            values.emplace(key, std::move(held));
        } else {
            found->second = combined(found->second, std::move(held));
        }
    }

    void put(const std::string& key, Held held) {
        std::lock_guard<std::mutex> lock(mutex);
        if (groupDepth > 0) {
            hold(group, key, std::move(held));
            return;
        }
        hold(unsaved, key, std::move(held));
        saveHeld();
    }

    void beginGroup() {
        std::lock_guard<std::mutex> lock(mutex);
        ++groupDepth;
    }

    bool endGroup(bool commit) {
        std::lock_guard<std::mutex> lock(mutex);
        if (groupDepth == 0) return false;
        --groupDepth;
        if (!commit) groupAbandoned = true;
        if (groupDepth > 0) return commit;
        const bool abandoned = groupAbandoned;
        groupAbandoned = false;
        std::map<std::string, Held> values = std::move(group);
        group.clear();
        if (abandoned) return false;
        for (auto& [key, held] : values) hold(unsaved, key, std::move(held));
        return saveHeld();
    }

    // A last try for what is held; what the file still cannot take is named, never dropped in silence.
    void closeOut() {
        std::lock_guard<std::mutex> lock(mutex);
        if (!keepsProfile) return;
        saveHeld();
        if (!unsaved.empty() && db && !readOnly) {
            // SQLite's own closing checkpoint, tried first: it may free the room the last values need.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            saveHeld();
        }
        if (!unsaved.empty()) {
            logEvenWhenQuiet("Settings: closing the store with %s not saved; progress of this run is lost",
                             keyList(unsaved).c_str());
        }
    }
};

Settings& Settings::instance() {
    static Settings settings;
    // One attempt per process: after a failure, or without a directory, later calls return the
    // same object and do not retry. An explicit open() is still possible.
    if (!settings.openAttempted_) {
        settings.openAttempted_ = true;
        const std::string& dir = Files::instance().writableDir();
        if (dir.empty()) {
            log("Settings: no writable directory is set; values are kept in memory only");
        } else {
            settings.open(dir + "/settings.sqlite");
        }
    }
    return settings;
}

Settings::Settings() = default;
Settings::~Settings() {
    close();
}

// Returns true only when the store can be written. After false the object is still usable, with
// saved values read-only or with memory alone.
bool Settings::open(const std::string& path, Durability durability) {
    // Compared with the path asked for, not path_, which may have become the sibling name. Asking
    // again for the same path keeps the connection and changes only the durability; it does not
    // retry a failed open.
    if (store_ && path == requestedPath_) {
        store_->makeScratch(durability == Durability::Scratch);
        return isWritable();
    }
    close();
    openAttempted_ = true;
    requestedPath_ = path;
    path_ = path;
    store_ = std::make_unique<Store>();
    store_->keepsProfile = true;
    store_->scratch = durability == Durability::Scratch;
    OpenResult result = store_->connect(path_, Access::ReadWrite);
    if (result.outcome == OpenOutcome::Foreign) {
        const std::string beside = besidePath(path);
        log("Settings: %s is another program's database (%s); it is left untouched and the store is kept at %s",
            path.c_str(), result.reason.c_str(), beside.c_str());
        path_ = beside;
        result = store_->connect(path_, Access::ReadWrite);
        // The sibling is foreign as well. No third name is tried; the run goes on without a
        // writable store.
        if (result.outcome == OpenOutcome::Foreign) result.outcome = OpenOutcome::Failed;
    }
    // Comes after the foreign case so that a damaged sibling file is also moved aside and
    // replaced.
    if (result.outcome == OpenOutcome::Unreadable) {
        const std::string aside = moveAside(path_);
        if (aside.empty()) {
            result = {OpenOutcome::Failed, result.reason + "; it could not be moved aside"};
        } else {
            log("Settings: store %s is unreadable (%s); moved it aside to %s and started a fresh store",
                path_.c_str(), result.reason.c_str(), aside.c_str());
            result = store_->connect(path_, Access::ReadWrite);
        }
    }
    if (result.outcome == OpenOutcome::Ready && !store_->readOnly) return true;

    // Cannot be written (read-only directory or file, a lock held elsewhere): the saved profile is still
    // played, so nothing the player earned before disappears from view.
    if (result.outcome == OpenOutcome::Ready) {
        logEvenWhenQuiet("Settings: store %s is read-only; playing with the saved values, but progress will not "
                         "be saved",
                         path_.c_str());
        return false;
    }
    // Without a file there is nothing to read, so the run goes straight to memory only.
    if (exists(path_)) {
        OpenResult reading = store_->connect(path_, Access::ReadOnly);
        if (reading.outcome == OpenOutcome::Failed && result.outcome != OpenOutcome::Locked) {
            // Ignoring a lock could read a half-written file; only a store nobody writes is read this way.
            reading = store_->connect(path_, Access::Immutable);
        }
        if (reading.outcome == OpenOutcome::Ready) {
            logEvenWhenQuiet("Settings: store %s cannot be written (%s); playing with the saved values, but "
                             "progress will not be saved",
                             path_.c_str(), result.reason.c_str());
            return false;
        }
    }
    logEvenWhenQuiet("Settings: cannot open store %s (%s); values are kept in memory for this run and progress "
                     "will not be saved",
                     path_.c_str(), result.reason.c_str());
    // The line above has just said this, so saveHeld() need not repeat it at the first set.
    store_->reportedMemoryOnly = true;
    return false;
}

// closeOut() must run while the connection is open; destroying the Store then closes it.
// openAttempted_ stays set, so instance() does not reopen the default store afterwards.
void Settings::close() {
    if (store_) store_->closeOut();
    store_.reset();
    requestedPath_.clear();
}

bool Settings::isOpen() const {
    // False for a store in memory only, although its getters and setters work.
    return store_ && store_->db;
}

bool Settings::isWritable() const {
    return isOpen() && !store_->readOnly;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    if (!text) return fallback;
    // Tries a whole number, then a word, then a real: "7" gives 7, "yes" gives 1, "1e3" gives 1000
    // and "3.9" is cut to 3. "3000000000" parses as a whole number but does not fit, so it skips
    // the other branches and ends at the fallback.
    if (const auto whole = numberOf<long long>(*text)) {
        if (*whole >= INT_MIN && *whole <= INT_MAX) return static_cast<int>(*whole);
    } else if (const auto flag = wordFlagOf(*text)) {
        return *flag ? 1 : 0;
    } else if (const auto real = numberOf<double>(*text)) {
        // The limits lie one beyond the int range because the cast drops the fraction:
        // 2147483647.9 still becomes 2147483647. NaN fails both comparisons.
        if (*real > double(INT_MIN) - 1.0 && *real < double(INT_MAX) + 1.0) return static_cast<int>(*real);
    }
    reportUnconvertible(key, *text, "a 32-bit integer");
    return fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    if (!text) return fallback;
    if (const auto flag = wordFlagOf(*text)) return *flag;
    // Any number but zero is true, so "0.0" is false and "0.5" is true.
    if (const auto real = numberOf<double>(*text)) return *real != 0.0;
    reportUnconvertible(key, *text, "a boolean");
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    return text ? *text : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    if (!text) return fallback;
    // Parsed as float directly, so "1e40" is out of range and ends at the fallback instead of
    // turning into infinity.
    if (const auto real = numberOf<float>(*text)) return *real;
    if (const auto flag = wordFlagOf(*text)) return *flag ? 1.0f : 0.0f;
    reportUnconvertible(key, *text, "a number");
    return fallback;
}

double Settings::getDouble(const std::string& key, double fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    if (!text) return fallback;
    if (const auto real = numberOf<double>(*text)) return *real;
    if (const auto flag = wordFlagOf(*text)) return *flag ? 1.0 : 0.0;
    reportUnconvertible(key, *text, "a number");
    return fallback;
}

bool Settings::has(const std::string& key) const {
    return store_ && store_->find(key).has_value();
}

// Lets setters work when no store is open: the new Store has no connection, and put() keeps the
// values in its maps.
Settings::Store& Settings::ensureStore() {
    if (!store_) store_ = std::make_unique<Store>();
    return *store_;
}

void Settings::setInt(const std::string& key, int value) {
    ensureStore().put(key, Held(textOf(value), ValueType::Int));
}

void Settings::setBool(const std::string& key, bool value) {
    ensureStore().put(key, Held(value ? "true" : "false", ValueType::Bool));
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureStore().put(key, Held(value, ValueType::String));
}

void Settings::setFloat(const std::string& key, float value) {
    ensureStore().put(key, Held(textOf(value), ValueType::Float));
}

void Settings::setDouble(const std::string& key, double value) {
    ensureStore().put(key, Held(textOf(value), ValueType::Double));
}

void Settings::remove(const std::string& key) {
    ensureStore().put(key, Held(std::nullopt, ValueType::String));
}

void Settings::addInt(const std::string& key, int delta, int atLeast, int atMost) {
    ensureStore().put(key, Held::increment(delta, atLeast, atMost));
}

Settings::Transaction::Transaction(Settings& settings) : settings_(settings) {
    settings_.ensureStore().beginGroup();
}

Settings::Transaction::~Transaction() {
    // Gives the group up when commit() was not reached, as on an early return or an exception. The
    // store may have been closed in the meantime, hence the null check.
    if (open_ && settings_.store_) settings_.store_->endGroup(false);
}

bool Settings::Transaction::commit() {
    if (!open_) return false;
    // Cleared before the group ends, so neither a second commit() nor the destructor closes
    // another level.
    open_ = false;
    return settings_.store_ && settings_.store_->endGroup(true);
}

}  // namespace engine
