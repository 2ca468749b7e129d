/*
 * Turns an armature name into a parsed description, at once or through the load workers, and
 * remembers successes in data_ and failures in failed_. Immediate calls end in load(), which
 * locates, parses, logs and stores in one go. An asynchronous request becomes a Job: it is counted
 * in asked_, its callback waits in progress_, and it ends in finishAsync() or, if its task is
 * dropped, in the settle function. Both go through countDone(), which keeps the shared progress
 * count.
 */
#include "engine/media/armature_data_cache.h"

#include <optional>

#include "engine/base/asset_source.h"
#include "engine/base/data_problem.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/media/load_workers.h"

namespace engine {
namespace {

void logNotes(const ArmatureParseResult& result) {
    for (const std::string& note : result.notes) log("%s", note.c_str());
}

// Also runs on a worker, so it logs nothing: a failed read comes back as a note, with data left
// null.
ArmatureParseResult parseFile(const std::string& name, const std::string& fullPath) {
    const std::optional<std::string> bytes = assets().read(fullPath);
    if (!bytes) {
        ArmatureParseResult result;
        result.notes.push_back("Armature " + ArmatureDataCache::descriptionPathFor(name) + ": cannot read " + fullPath);
        return result;
    }
    return parseArmatureData(name, *bytes, ArmatureDataCache::descriptionPathFor(name));
}

void logMissing(const std::string& name) {
    // A name from a damaged table may be huge: the path is then quoted short like the name.
    const std::string path = ArmatureDataCache::descriptionPathFor(name);
    log("Armature %s: no description %s on the search paths", quotedData(name).c_str(),
        quotedData(path) == "\"" + path + "\"" ? path.c_str() : quotedData(path).c_str());
}

}  // namespace

ArmatureDataCache& ArmatureDataCache::instance() {
    static ArmatureDataCache cache;
    return cache;
}

// The workers are made first, so they outlive the cache and never finish a job for a cache that is gone.
ArmatureDataCache::ArmatureDataCache() { LoadWorkers::instance(); }

ArmatureDataCache::~ArmatureDataCache() = default;

std::string ArmatureDataCache::armatureNameForFile(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    // A leading dot belongs to the name: ".csb" stays ".csb", while "a/Bee.v2.csb" becomes
    // "Bee.v2".
    if (dot != std::string::npos && dot > 0) base.erase(dot);
    return base;
}

std::string ArmatureDataCache::descriptionPathFor(const std::string& armatureName) {
    return "armatures/" + armatureName + ".json";
}

std::shared_ptr<const ArmatureData> ArmatureDataCache::load(const std::string& armatureName) {
    const std::string full = assets().locate(descriptionPathFor(armatureName));
    if (armatureName.empty() || full.empty()) {
        logMissing(armatureName);
        failed_.insert(armatureName);
        return nullptr;
    }
    ArmatureParseResult result = parseFile(armatureName, full);
    logNotes(result);
    if (result.data) {
        data_[armatureName] = result.data;
        failed_.erase(armatureName);
    } else {
        failed_.insert(armatureName);
    }
    return result.data;
}

// Does not look at failed_, so calling it again after a failure reads the file again.
bool ArmatureDataCache::addArmatureFile(const std::string& file) {
    const std::string name = armatureNameForFile(file);
    if (hasArmatureData(name)) return true;
    return load(name) != nullptr;
}

void ArmatureDataCache::addArmatureFileAsync(const std::string& file, Progress progress, AsyncOwner owner) {
    addArmatureFileAsync(file, tiedTo(std::move(owner), std::move(progress)));
}

void ArmatureDataCache::addArmatureFileAsync(const std::string& file, Progress progress) {
    const std::string name = armatureNameForFile(file);
    ++asked_;
    Job job{++lastJobId_, name, {}, generation_};
    progress_[job.id] = std::move(progress);
    // A cached name still goes through the queue, so it is counted and reported like the others.
    if (hasArmatureData(name)) {
        post(job, [this, job] { finishAsync(job, nullptr); });
        return;
    }
    job.fullPath = name.empty() ? std::string() : assets().locate(descriptionPathFor(name));
    if (job.fullPath.empty()) {
        post(job, [this, job] {
            logMissing(job.name);
            failed_.insert(job.name);
            finishAsync(job, nullptr);
        });
        return;
    }
    // The worker uses its own copy of the job and only passes `this` on to the two functions it
    // hands back. The result sits in a shared_ptr so that copies of the finishing function share
    // it.
    LoadWorkers::instance().submit([this, job]() -> LoadWorkers::Finished {
        auto result = std::make_shared<ArmatureParseResult>(parseFile(job.name, job.fullPath));
        return {[this, job, result] { finishAsync(job, result.get()); }, settleFor(job)};
    });
}

// A task dropped by a cleared queue still counts as done, so the progress of later loads reaches 1.
std::function<void()> ArmatureDataCache::settleFor(const Job& job) {
    return [this, job] {
        countDone(job);
        progress_.erase(job.id);
    };
}

void ArmatureDataCache::post(const Job& job, std::function<void()> task) {
    MainThreadQueue::instance().post(std::move(task), settleFor(job));
}

float ArmatureDataCache::countDone(const Job& job) {
    // A load begun before removeAll() must not count among the new ones: it reports 1 and leaves
    // the counters alone.
    if (job.generation != generation_) return 1;
    ++done_;
    // Taken before the counters restart. Three requests give 1/3, 2/3 and 1; if a fourth is asked
    // for after the first is done, the calls give 1/3, 2/4, 3/4 and 1.
    const float progress = static_cast<float>(done_) / static_cast<float>(asked_);
    if (done_ >= asked_) asked_ = done_ = 0;
    return progress;
}

// `result` is null when nothing was parsed (already cached, or no file: logged by the caller).
void ArmatureDataCache::finishAsync(const Job& job, ArmatureParseResult* result) {
    // The name may have been cached while this job was under way. The data already there stays,
    // and this result is dropped with its notes.
    if (result && !hasArmatureData(job.name)) {
        logNotes(*result);
        if (result->data) {
            data_[job.name] = result->data;
            failed_.erase(job.name);
        } else {
            failed_.insert(job.name);
        }
    }
    const float progress = countDone(job);
    // Taken out of the map before the call, so the callback may itself ask for another load, which
    // inserts into progress_.
    auto node = progress_.extract(job.id);
    if (!node.empty() && node.mapped()) node.mapped()(progress);
}

std::shared_ptr<const ArmatureData> ArmatureDataCache::armatureData(const std::string& armatureName) {
    const auto it = data_.find(armatureName);
    // Checked before failed_, so a description added by hand is found even when its file failed
    // earlier.
    if (it != data_.end()) return it->second;
    if (failed_.count(armatureName)) return nullptr;
    return load(armatureName);
}

void ArmatureDataCache::addArmatureData(std::shared_ptr<const ArmatureData> data) {
    if (data) data_[data->name] = std::move(data);
}

void ArmatureDataCache::removeArmatureData(const std::string& armatureName) { data_.erase(armatureName); }

// progress_ is kept: requests still under way call their callbacks, with progress 1.
void ArmatureDataCache::removeAll() {
    data_.clear();
    failed_.clear();
    asked_ = done_ = 0;
    ++generation_;
}

}  // namespace engine
