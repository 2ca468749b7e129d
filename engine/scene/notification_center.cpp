/*
 * Keeps callbacks by target and name and runs the matching ones directly inside post(). Removal
 * only marks entries dead; compact() erases them once no post is running, so a callback may remove
 * itself or others.
 */
#include "engine/scene/notification_center.h"

#include <algorithm>

namespace engine {

TextObject* TextObject::create(std::string text) { return createObject<TextObject>(std::move(text)); }

NotificationCenter& NotificationCenter::instance() {
    // Never destroyed: nodes that die during process exit still unregister safely.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Observer fn) {
    // A replaced observer moves to the end of the calling order. If this happens during a post,
    // the new function waits for the next one.
    removeObserver(target, name);
    entries_.push_back(std::make_unique<Entry>(Entry{target, name, std::move(fn)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto& e : entries_) {
        if (e->target == target && e->name == name) e->dead = true;
    }
    compact();
}

void NotificationCenter::removeAllObservers(const void* target) {
    for (auto& e : entries_) {
        if (e->target == target) e->dead = true;
    }
    compact();
}

void NotificationCenter::removeEverything() {
    for (auto& e : entries_) e->dead = true;
    compact();
}

int NotificationCenter::post(const std::string& name, Ref* payload) {
    // Keeps the payload alive for all callbacks, even if one drops the last other reference.
    RefPtr<Ref> hold(payload);
    // A count, because callbacks may post too: an inner post brings it from 2 to 1 and erases
    // nothing.
    ++posting_;
    int called = 0;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a callback that adds observers, since each entry has its own
        // allocation and only the pointers move.
        Entry& e = *entries_[i];
        if (e.dead || e.name != name) continue;
        ++called;
        e.fn(payload);
    }
    --posting_;
    compact();
    return called;
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return !e->dead && e->target == target && e->name == name; });
}

void NotificationCenter::compact() {
    // Entries stay in place while a post walks them; the function being called must outlive its call.
    if (posting_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

}  // namespace engine
