// ArmatureDataCache: parsed armature descriptions by armature name. An editor file name the game uses
// ("monster/Bee/Bee.csb", "game/Gold/Gold.ExportJson") stands for "armatures/<base name>.json" on the
// search paths. Asynchronous loads read and parse on the LoadWorkers and finish on the main thread
// (MainThreadQueue), in the order they were asked for, so the cache itself is only touched there.
// It holds descriptions only; live armatures keep their data alive after removeAll().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/async_owner.h"
#include "engine/media/armature_data.h"

namespace engine {

class ArmatureDataCache {
public:
    // Completed share of the asynchronous loads asked for since none was pending (0 < p ≤ 1), or since
    // removeAll(); called once per request (a file asked for twice reports twice), loaded or not.
    using Progress = std::function<void(float progress)>;

    static ArmatureDataCache& instance();

    // "monster/Bee/Bee.csb" → "Bee"; a bare name stays as it is.
    static std::string armatureNameForFile(const std::string& file);
    // "Bee" → "armatures/Bee.json"
    static std::string descriptionPathFor(const std::string& armatureName);

    // Loads now unless cached. False, with a log line naming the file, when missing or unusable.
    bool addArmatureFile(const std::string& file);
    void addArmatureFileAsync(const std::string& file, Progress progress);
    // The same, with the progress dropped once `owner` is gone.
    void addArmatureFileAsync(const std::string& file, Progress progress, AsyncOwner owner);
    int pendingAsyncLoads() const { return asked_ - done_; }

    // Cached data, or loaded now from its description when not cached yet. Null when that fails: logged
    // the first time, and not tried again until removeAll() or an explicit load of the file.
    std::shared_ptr<const ArmatureData> armatureData(const std::string& armatureName);
    bool hasArmatureData(const std::string& armatureName) const { return data_.count(armatureName) != 0; }
    void addArmatureData(std::shared_ptr<const ArmatureData> data);   // replaces one of the same name
    void removeArmatureData(const std::string& armatureName);
    void removeAll();   // also forgets failures and starts a new progress count
    std::size_t size() const { return data_.size(); }

    ArmatureDataCache(const ArmatureDataCache&) = delete;
    ArmatureDataCache& operator=(const ArmatureDataCache&) = delete;

private:
    // What the worker sees; the progress callback stays on the main thread, in progress_.
    struct Job {
        std::uint64_t id = 0;
        std::string name;
        std::string fullPath;   // resolved on the main thread
        std::uint64_t generation = 0;
    };

    ArmatureDataCache();
    ~ArmatureDataCache();
    std::shared_ptr<const ArmatureData> load(const std::string& armatureName);
    void finishAsync(const Job& job, ArmatureParseResult* result);
    std::function<void()> settleFor(const Job& job);
    void post(const Job& job, std::function<void()> task);
    float countDone(const Job& job);

    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> data_;
    std::unordered_set<std::string> failed_;
    // Progress of the asynchronous requests of this generation (removeAll starts a new one).
    int asked_ = 0;
    int done_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t lastJobId_ = 0;
    std::unordered_map<std::uint64_t, Progress> progress_;   // main thread
};

}  // namespace engine
