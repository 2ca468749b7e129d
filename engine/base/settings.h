// Settings: typed values by string key, persisted at once in an SQLite file in the writable directory.
// Every set returns only after the value is on disk (synchronous commit), so a crash loses at most the
// write in progress. A store that cannot be opened or read is moved aside and replaced by a fresh one.
// Keys and values are bound parameters, never pasted into SQL.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Settings {
public:
    static Settings& instance();
    Settings();
    ~Settings();

    // Opens (or creates) the store file; the default file is "settings.sqlite" in the writable directory.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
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

private:
    struct Store;
    Store& ensureStore();   // a store that was never opened still keeps values in memory
    std::unique_ptr<Store> store_;
    std::string path_;
    bool openAttempted_ = false;   // instance() opens the default file only when nobody called open()
};

}  // namespace engine
