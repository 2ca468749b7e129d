// NotificationCenter: named messages between parts that hold no pointer to each other. Observers are
// keyed by (target, name); a post calls them in the order they were added. Observers may add or remove
// observers (themselves included) while a post runs. Main thread only; nothing is queued or delayed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// The payload every game message carries.
class TextObject : public Ref {
public:
    static TextObject* create(std::string text);
    bool init() { return true; }
    explicit TextObject(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class NotificationCenter {
public:
    using Observer = std::function<void(Ref* payload)>;

    static NotificationCenter& instance();

    // One observer per (target, name): adding again replaces the function.
    void addObserver(const void* target, const std::string& name, Observer fn);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    void removeEverything();
    // Observers added during the post hear the next one, not this one. Returns how many were called.
    int post(const std::string& name, Ref* payload = nullptr);
    bool hasObserver(const void* target, const std::string& name) const;

private:
    struct Entry {
        const void* target;
        std::string name;
        Observer fn;
        bool dead = false;
    };

    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    int posting_ = 0;
};

}  // namespace engine
