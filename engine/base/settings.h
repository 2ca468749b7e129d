// Settings: typed values by string key, persisted at once in an SQLite file in the writable directory.
// Every set returns only after the value is on disk (synchronous commit), so a crash loses at most the
// write in progress; a scratch store (a run's temporary directory, deleted when the run ends) is not synced. Several keys that make one change go in a Settings::Transaction: all or none.
// A value the file cannot take (full disk, locked store) is held in memory and written with the next
// write that works, and again at close; what is still held then is named in the log.
// A damaged store is moved aside and replaced; a read-only or locked one is read but not written (said
// on stderr even when quiet); a file not marked as the store's own (nor an older store of ours) is left
// untouched and a store is kept beside it. A set never waits for a lock held elsewhere: the value is held
// and retried off the frame. The journal is kept small, and a full disk gets a checkpoint and one retry.
// Keys and values are bound parameters, never pasted into SQL.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Settings {
public:
    class Transaction;

    static Settings& instance();
    Settings();
    ~Settings();

    enum class Durability { SyncedToDisk, Scratch };

    // Opens (or creates) the store file; the default file is "settings.sqlite" in the writable directory.
    // True when values will be saved. Opening the path already open again only changes its durability.
    bool open(const std::string& path, Durability durability = Durability::SyncedToDisk);
    void close();
    bool isOpen() const;       // a store file is being read (perhaps read-only)
    bool isWritable() const;   // values set now reach the file
    // The file in use: beside the requested one when that belongs to another program.
    const std::string& path() const { return path_; }

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    double getDouble(const std::string& key, double fallback = 0.0) const;
    bool has(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void remove(const std::string& key);
    // Adds `delta` to the whole number at `key` (0 when unset), kept within atLeast..atMost, in the file
    // under its write lock: a change another writer made meanwhile is added to, never overwritten. Read
    // back at once like any set; in a group it is applied when the group commits.
    void addInt(const std::string& key, int delta, int atLeast, int atMost);

private:
    struct Store;
    Store& ensureStore();   // a store that was never opened still keeps values in memory
    std::unique_ptr<Store> store_;
    std::string path_;
    std::string requestedPath_;
    bool openAttempted_ = false;   // instance() opens the default file only when nobody called open()
};

// Groups every set and remove made on a store, from construction to commit(), into one commit: after it
// either all of them are in the file or none is. Reads see the group's values at once. A group destroyed
// without commit() is discarded, so a change can be abandoned half-way (a purchase the player cannot
// afford). An inner group joins the outer one, which commits both. Main thread only.
//
//     engine::Settings::Transaction purchase;
//     vk::profile::addGold(-price);
//     store.setBool(key, true);
//     purchase.commit();
class Settings::Transaction {
public:
    explicit Transaction(Settings& settings = Settings::instance());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // True when the values are on disk (an inner group: when they joined the outer one). False when the
    // file could not take them: they are then held in memory and written with the next write that works.
    bool commit();

private:
    Settings& settings_;
    bool open_ = true;
};

}  // namespace engine
