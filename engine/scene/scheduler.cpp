/*
 * Runs one frame's callbacks in a fixed sequence: dead entries are swept, newly scheduled updates
 * merged in, updates called by priority, then timers advanced by the same step. Each entry lives
 * in an owning vector and, while live, also in a per-target index of raw pointers. Unscheduling
 * takes it out of the index at once but only flags it dead in the vector, because its callback may
 * be the one now running; the sweep of the next update destroys it. Pausing is a separate set of
 * targets, consulted before each call.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A float interval such as 0.3f is a hair above 0.3 s; rounding to the microsecond keeps it on the frame
// grid it was meant for.
std::int64_t toNanos(float seconds) {
    if (!(seconds > 0)) return 0;
    // 0.3f is about 0.300000012, so 300000.012 microseconds round to 300000 and give 300000000 ns.
    return std::llround(static_cast<double>(seconds) * 1e6) * 1000;
}

// A fire may come up to this much early; at 299999999 ns a 0.3 s timer fires and keeps -1 ns, so
// the next one is still measured from the due time.
constexpr std::int64_t kFireToleranceNs = 1000;

template <typename Entry>
bool runsBefore(const Entry& a, const Entry& b) {
    return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
}

}  // namespace

void Scheduler::scheduleUpdate(const void* target, int priority, Callback fn, bool paused) {
    // Leaves one live update per target; the replacement gets a new order and so goes behind
    // others of its priority.
    unscheduleUpdate(target);
    addedUpdates_.push_back(std::make_unique<Update>(Update{target, priority, nextUpdateOrder_++, std::move(fn)}));
    updateByTarget_[target] = addedUpdates_.back().get();
    if (paused) pauseTarget(target);
}

void Scheduler::unscheduleUpdate(const void* target) {
    const auto it = updateByTarget_.find(target);
    if (it == updateByTarget_.end()) return;
    it->second->dead = true;
    needsCompaction_ = true;
    updateByTarget_.erase(it);
}

void Scheduler::schedule(const void* target, const std::string& key, Callback fn, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (Timer* old = findTimer(target, key)) kill(*old);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->fn = std::move(fn);
    timer->intervalNs = toNanos(interval);
    timer->delayNs = toNanos(delay);
    // Widened before adding, so no 32-bit count wraps; repeat 0 gives one fire.
    timer->firesLeft = repeat == kRepeatForever ? kUnlimited : std::uint64_t{repeat} + 1;
    timersByTarget_[target].push_back(timer.get());
    timers_.push_back(std::move(timer));
    if (paused) pauseTarget(target);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* timer = findTimer(target, key)) kill(*timer);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    // Forgotten here so that a new object at the same address does not start out paused.
    pausedTargets_.erase(target);
    unscheduleUpdate(target);
    const auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return;
    // Flags the timers directly, since kill() would erase from the list being walked.
    for (Timer* t : it->second) {
        t->dead = true;
        needsCompaction_ = true;
    }
    timersByTarget_.erase(it);
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->dead = true;
    for (auto& u : updates_) u->dead = true;
    for (auto& u : addedUpdates_) u->dead = true;
    timersByTarget_.clear();
    updateByTarget_.clear();
    pausedTargets_.clear();
    needsCompaction_ = true;
}

void Scheduler::pauseTarget(const void* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(const void* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return paused(target); }

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto& entry : timersByTarget_) n += entry.second.size();
    return n;
}

void Scheduler::update(double dt) {
    if (!(dt > 0)) dt = 0;
    // At 1/60 s the steps come out as 16666667, 16666666 and 16666667 ns, exactly 50000000 over
    // three frames, because each rounding error goes into the next step.
    const double exact = dt * 1e9 + stepResidual_;
    const std::int64_t stepNs = std::llround(exact);
    stepResidual_ = exact - static_cast<double>(stepNs);
    const float frameDt = static_cast<float>(dt);

    // Dead entries are swept once per frame, so unscheduling many targets stays linear.
    compact();
    mergeAddedUpdates();
    // Entries added by callbacks land past these counts and start next frame.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        Update& u = *updates_[i];
        if (!u.dead && !paused(u.target)) u.fn(frameDt);
    }
    // Counted after the updates have run, so a timer one of them schedules already gets this
    // frame's step.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // Refers to the timer itself, not its slot: a callback that schedules can reallocate the
        // vector.
        Timer& t = *timers_[i];
        if (!t.dead && !paused(t.target)) runTimer(t, stepNs, frameDt);
    }
}

void Scheduler::runTimer(Timer& t, std::int64_t stepNs, float frameDt) {
    t.elapsedNs += stepNs;
    int fires = 0;
    // With a 0.1 s interval, a 0.25 s step fires twice with dt 0.1 and carries 0.05 s over to the
    // next frame.
    while (!t.dead && fires < kMaxFiresPerStep) {
        const std::int64_t due = (!t.started && t.delayNs > 0) ? t.delayNs : t.intervalNs;
        if (t.elapsedNs + kFireToleranceNs < due) break;
        float dt;
        if (due == 0) {
            // Every-frame timers fire once per frame with the frame's own step.
            t.elapsedNs = 0;
            dt = frameDt;
            fires = kMaxFiresPerStep;
        } else {
            t.elapsedNs -= due;
            dt = static_cast<float>(static_cast<double>(due) / 1e9);
            // After a delay, a zero interval would be due again at once; filling the count ends
            // the loop, which keeps it to one fire per frame.
            fires = t.intervalNs == 0 ? kMaxFiresPerStep : fires + 1;
        }
        t.started = true;
        const bool last = t.firesLeft != kUnlimited && --t.firesLeft == 0;
        t.fn(dt);
        // Does nothing if the callback already unscheduled or rescheduled its own key: this entry
        // is then dead, and a replacement is a separate Timer.
        if (last) kill(t);
    }
    // A step longer than the catch-up bound drops the backlog instead of spending frames on it.
    if (!t.dead && t.intervalNs > 0 && t.elapsedNs >= t.intervalNs) t.elapsedNs %= t.intervalNs;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
    const auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return nullptr;
    for (Timer* t : it->second) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::kill(Timer& t) {
    if (t.dead) return;
    t.dead = true;
    needsCompaction_ = true;
    const auto it = timersByTarget_.find(t.target);
    if (it == timersByTarget_.end()) return;
    std::erase(it->second, &t);
    if (it->second.empty()) timersByTarget_.erase(it);
}

void Scheduler::compact() {
    if (!needsCompaction_) return;
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
    std::erase_if(updates_, [](const auto& u) { return u->dead; });
    std::erase_if(addedUpdates_, [](const auto& u) { return u->dead; });
    needsCompaction_ = false;
}

// The added entries carry the newest orders, so within one priority they go last: most land at the end
// (one priority for the game's nodes), the others are merged in one linear pass.
void Scheduler::mergeAddedUpdates() {
    if (addedUpdates_.empty()) return;
    std::stable_sort(addedUpdates_.begin(), addedUpdates_.end(), runsBefore<std::unique_ptr<Update>>);
    // If the first added entry does not run before the last old one, the two sorted runs are
    // already in order end to end.
    const bool afterAll = updates_.empty() || !runsBefore(addedUpdates_.front(), updates_.back());
    const auto middle = static_cast<std::ptrdiff_t>(updates_.size());
    updates_.insert(updates_.end(), std::make_move_iterator(addedUpdates_.begin()),
                    std::make_move_iterator(addedUpdates_.end()));
    addedUpdates_.clear();
    if (!afterAll) std::inplace_merge(updates_.begin(), updates_.begin() + middle, updates_.end(),
                                      runsBefore<std::unique_ptr<Update>>);
}

}  // namespace engine
