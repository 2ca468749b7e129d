/*
 * Keeps one live entry per target, in the order targets were first added, plus a map from target
 * to entry. Removal only nulls slots and marks entries dead, so the indexes a running update holds
 * stay valid; compact() erases them at the start of the next update. add() takes a reference to
 * each action and removeAt() gives it back, so removals must go through removeAt().
 */
#include "engine/scene/action_manager.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::~ActionManager() { removeAll(); }

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = findOrCreate(target, paused);
    action->retain();
    // The slot is filled before the action starts, so lookups made from inside startWithTarget
    // already see it.
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::remove(Action* action) {
    if (!action) return;
    for (auto& entry : entries_) {
        if (entry->dead) continue;
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            removeAt(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
            break;
        }
    }
}

void ActionManager::removeAllFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // The size is read again on each pass, so an action that some stop() adds to this target
    // during the loop is removed as well.
    for (std::size_t i = 0; i < entry->actions.size(); ++i) removeAt(*entry, i);
    entry->dead = true;
    needsCompaction_ = true;
    // Unlinking now lets an add later in the same frame build a fresh entry, while the dead one
    // waits for compact().
    byTarget_.erase(target);
}

void ActionManager::removeByTag(int tag, Node* target) {
    Entry* entry = find(target);
    // Untagged actions all carry kInvalidTag, so searching for it would remove the first untagged
    // one.
    if (!entry || tag == Action::kInvalidTag) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        // Only the first match in add order goes; later actions with the same tag stay.
        if (entry->actions[i] && entry->actions[i]->tag() == tag) {
            removeAt(*entry, i);
            break;
        }
    }
}

void ActionManager::removeAll() {
    for (auto& entry : entries_) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) removeAt(*entry, i);
        entry->dead = true;
    }
    needsCompaction_ = true;
    byTarget_.clear();
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return nullptr;
    for (Action* a : entry->actions) {
        if (a && a->tag() == tag) return a;
    }
    return nullptr;
}

std::size_t ActionManager::countFor(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

// Removed slots and entries are swept here, once per frame, so removing many targets stays linear.
void ActionManager::update(float dt) {
    compact();
    // Entries and actions added by callbacks land past these counts and start next frame.
    const std::size_t entryCount = entries_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        // Entries live on the heap, so this reference survives entries_ growing when a callback
        // adds a target.
        Entry& entry = *entries_[e];
        const std::size_t actionCount = entry.actions.size();
        // Both flags are tested before each action, so a callback that pauses or removes the
        // target also holds back the rest of its actions in this frame.
        for (std::size_t i = 0; i < actionCount && !entry.dead && !entry.paused; ++i) {
            Action* action = entry.actions[i];
            if (!action) continue;
            // Held across the step: the action may remove itself, its target or everything.
            RefPtr<Action> hold(action);
            action->step(dt);
            if (!entry.dead && entry.actions[i] == action && action->isDone()) {
                // The base stop() clears the action's target, so removeAt() below does not stop it
                // a second time.
                action->stop();
                if (entry.actions[i] == action) removeAt(entry, i);
            }
        }
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

ActionManager::Entry* ActionManager::findOrCreate(Node* target, bool paused) {
    if (Entry* entry = find(target)) return entry;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    byTarget_[target] = raw;
    return raw;
}

void ActionManager::removeAt(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    // Cleared before stop(), so a removal made from inside stop() finds an empty slot and the
    // reference is released once.
    entry.actions[index] = nullptr;
    needsCompaction_ = true;
    // A started action is stopped on removal, so it can put its target back (a blink shows it again).
    if (action->target()) action->stop();
    action->release();
}

void ActionManager::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    for (auto& entry : entries_) std::erase(entry->actions, nullptr);
    std::erase_if(entries_, [this](const auto& entry) {
        // A dead entry was unlinked when it was marked, and its target may have a new entry by
        // now, so the map is left alone.
        if (entry->dead) return true;
        if (!entry->actions.empty()) return false;
        // The paused flag goes with the emptied entry, so the next add decides it anew.
        byTarget_.erase(entry->target);
        return true;
    });
}

}  // namespace engine
