// Scheduler: per-frame update callbacks (ordered by priority) and timers keyed by (target, key).
// Time is counted in integer nanoseconds, so fixed 1/60 s steps never skip or double a timer fire.
// Targets are opaque pointers it never dereferences; it does not own them, and they must unschedule
// (Node does) before they die. Callbacks may schedule and unschedule anything, themselves included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    static constexpr unsigned kRepeatForever = 0xffffffffu;
    static constexpr int kSystemPriority = -1000000;   // runs before every game update (actions)
    static constexpr int kMaxFiresPerStep = 60;        // catch-up bound after a long step

    // Called every frame with the frame's step; lower priorities run first, ties in order of scheduling.
    void scheduleUpdate(const void* target, int priority, Callback fn, bool paused = false);
    void unscheduleUpdate(const void* target);

    // Fires after `delay` (or after the first interval when delay is 0), then every `interval`;
    // `repeat` n fires n + 1 times. An interval of 0 fires every frame. Rescheduling a key starts it
    // over with the new settings. Intervals are kept to the microsecond.
    // `paused` pauses the whole target (as pauseTarget does). dt is the interval covered by the fire.
    void schedule(const void* target, const std::string& key, Callback fn, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void scheduleOnce(const void* target, const std::string& key, Callback fn, float delay,
                      bool paused = false) {
        schedule(target, key, std::move(fn), 0, 0, delay, paused);
    }
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    // Drops every timer and the update of the target, and forgets that it was paused.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(double dt);

    std::size_t timerCount() const;   // live timers, for tests and benchmarks

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback fn;
        std::int64_t intervalNs;
        std::int64_t delayNs;
        std::int64_t elapsedNs = 0;    // since the last fire (or since scheduling)
        std::uint64_t firesLeft;       // kUnlimited: no limit
        bool started = false;          // the first fire (after the delay) has happened
        bool dead = false;
    };
    struct Update {
        const void* target;
        int priority;
        std::uint64_t order;
        Callback fn;
        bool dead = false;
    };

    Timer* findTimer(const void* target, const std::string& key) const;
    void kill(Timer& timer);
    void compact();
    void mergeAddedUpdates();
    void runTimer(Timer& timer, std::int64_t stepNs, float frameDt);
    bool paused(const void* target) const { return !pausedTargets_.empty() && pausedTargets_.count(target); }

    std::vector<std::unique_ptr<Timer>> timers_;     // in order of scheduling, the order they fire in
    std::vector<std::unique_ptr<Update>> updates_;   // sorted by (priority, order)
    // Scheduled since the last frame began, in order of scheduling; merged into updates_ as that frame
    // begins, so an insertion costs no sort and a frame with none costs nothing.
    std::vector<std::unique_ptr<Update>> addedUpdates_;
    // The live timers and the live update of each target, so finding or dropping a target's entries
    // does not scan every entry of the frame.
    std::unordered_map<const void*, std::vector<Timer*>> timersByTarget_;
    std::unordered_map<const void*, Update*> updateByTarget_;
    std::unordered_set<const void*> pausedTargets_;
    static constexpr std::uint64_t kUnlimited = ~std::uint64_t{0};

    std::uint64_t nextUpdateOrder_ = 0;
    double stepResidual_ = 0;   // rounding carried between steps, so the nanosecond total never drifts
    bool needsCompaction_ = false;
};

}  // namespace engine
