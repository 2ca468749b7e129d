#include "engine/base/settings.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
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
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> wordFlagOf(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "yes") return true;
    if (lower == "false" || lower == "no") return false;
    return std::nullopt;
}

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
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, "; ");
    }
    return text;
}

enum class OpenOutcome { Ready, Unreadable, Failed };

struct OpenResult {
    OpenOutcome outcome;
    std::string reason;
};

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// A damaged store is kept for inspection under a name that never overwrites an earlier one.
std::string moveAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(Clock::instance().unixTime());
    std::string aside = base;
    for (int n = 2; exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::string from = path + companion;
        if (exists(from)) std::rename(from.c_str(), (aside + companion).c_str());
    }
    return aside;
}

}  // namespace

struct Settings::Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    // Values the file could not take (or every value when no file is open), so the game runs on.
    std::map<std::string, std::string> memory;
    bool reportedMemoryOnly = false;
    bool writesFailing = false;

    ~Store() { disconnect(); }

    void disconnect() {
        for (sqlite3_stmt** statement : {&select, &upsert, &erase}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    OpenResult connect(const std::string& path) {
        const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            OpenResult failed{OpenOutcome::Failed, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
            disconnect();
            return failed;
        }
        sqlite3_busy_timeout(db, 2000);
        OpenResult result = prepare();
        if (result.outcome != OpenOutcome::Ready) disconnect();
        return result;
    }

    OpenResult problem(int rc, const std::string& what) const {
        const int primary = rc & 0xff;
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

        // Reading a row proves an existing table is readable, not only the file.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = 'kv'", -1, &probe, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(probe);
        sqlite3_finalize(probe);
        if (rc == SQLITE_ROW) {
            rc = sqlite3_prepare_v2(db, "SELECT key, value, type FROM kv LIMIT 1", -1, &probe, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(probe);
            sqlite3_finalize(probe);
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return problem(rc, "table kv");

        // WAL with a full sync: each set is one committed, fsync'd transaction before it returns.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                                "CREATE TABLE IF NOT EXISTS kv("
                                "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, type INTEGER NOT NULL)"}) {
            rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return problem(rc, sql);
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

    static void bindKey(sqlite3_stmt* statement, const std::string& key) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }

    static void finish(sqlite3_stmt* statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    std::optional<std::string> find(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex);
        if (const auto kept = memory.find(key); kept != memory.end()) return kept->second;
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
        finish(select);
        return found;
    }

    void put(const std::string& key, std::string text, ValueType type) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!db) {
            if (!reportedMemoryOnly) {
                log("Settings: no store file is open; \"%s\" and every later value are kept in memory only",
                    key.c_str());
                reportedMemoryOnly = true;
            }
            memory[key] = std::move(text);
            return;
        }
        bindKey(upsert, key);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 3, static_cast<int>(type));
        const int rc = sqlite3_step(upsert);
        finish(upsert);
        if (rc == SQLITE_DONE) {
            memory.erase(key);
            if (writesFailing) log("Settings: writing to the store works again");
            writesFailing = false;
            return;
        }
        if (!writesFailing) {
            log("Settings: cannot write key \"%s\": %s; keeping it in memory until a write succeeds",
                key.c_str(), sqlite3_errmsg(db));
        }
        writesFailing = true;
        memory[key] = std::move(text);
    }

    void drop(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex);
        memory.erase(key);
        if (!db) return;
        bindKey(erase, key);
        const int rc = sqlite3_step(erase);
        finish(erase);
        if (rc != SQLITE_DONE) log("Settings: cannot remove key \"%s\": %s", key.c_str(), sqlite3_errmsg(db));
    }
};

Settings& Settings::instance() {
    static Settings settings;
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
Settings::~Settings() = default;

bool Settings::open(const std::string& path) {
    close();
    openAttempted_ = true;
    path_ = path;
    store_ = std::make_unique<Store>();
    OpenResult result = store_->connect(path);
    if (result.outcome == OpenOutcome::Unreadable) {
        const std::string aside = moveAside(path);
        if (aside.empty()) {
            result = {OpenOutcome::Failed, result.reason + "; it could not be moved aside"};
        } else {
            log("Settings: store %s is unreadable (%s); moved it aside to %s and started a fresh store",
                path.c_str(), result.reason.c_str(), aside.c_str());
            result = store_->connect(path);
        }
    }
    if (result.outcome != OpenOutcome::Ready) {
        log("Settings: cannot open store %s (%s); values are kept in memory for this run", path.c_str(),
            result.reason.c_str());
        store_->reportedMemoryOnly = true;
        return false;
    }
    return true;
}

void Settings::close() {
    store_.reset();
}

bool Settings::isOpen() const {
    return store_ && store_->db;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    if (!text) return fallback;
    if (const auto whole = numberOf<long long>(*text)) {
        if (*whole >= INT_MIN && *whole <= INT_MAX) return static_cast<int>(*whole);
    } else if (const auto flag = wordFlagOf(*text)) {
        return *flag ? 1 : 0;
    } else if (const auto real = numberOf<double>(*text)) {
        if (*real > double(INT_MIN) - 1.0 && *real < double(INT_MAX) + 1.0) return static_cast<int>(*real);
    }
    reportUnconvertible(key, *text, "a 32-bit integer");
    return fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const std::optional<std::string> text = store_ ? store_->find(key) : std::nullopt;
    if (!text) return fallback;
    if (const auto flag = wordFlagOf(*text)) return *flag;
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

Settings::Store& Settings::ensureStore() {
    if (!store_) store_ = std::make_unique<Store>();
    return *store_;
}

void Settings::setInt(const std::string& key, int value) {
    ensureStore().put(key, textOf(value), ValueType::Int);
}

void Settings::setBool(const std::string& key, bool value) {
    ensureStore().put(key, value ? "true" : "false", ValueType::Bool);
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureStore().put(key, value, ValueType::String);
}

void Settings::setFloat(const std::string& key, float value) {
    ensureStore().put(key, textOf(value), ValueType::Float);
}

void Settings::setDouble(const std::string& key, double value) {
    ensureStore().put(key, textOf(value), ValueType::Double);
}

void Settings::remove(const std::string& key) {
    if (store_) store_->drop(key);
}

}  // namespace engine
