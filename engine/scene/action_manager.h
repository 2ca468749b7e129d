// ActionManager: runs every node's actions once per frame, ticked by the scheduler at system priority.
// Targets are stepped in the order they first got an action, actions in the order they were added, so
// a run is repeatable. Actions are retained while they run; targets are not (a Node removes its own
// actions when it is cleaned up or destroyed). Adding or removing anything during update is safe.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. `paused` applies when the target has no actions yet; later
    // pauseTarget/resumeTarget calls switch all of its actions.
    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeAllFromTarget(Node* target);
    void removeByTag(int tag, Node* target);
    void removeAll();
    Action* getByTag(int tag, const Node* target) const;
    std::size_t countFor(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;   // null marks a slot removed during update
        bool paused = false;
        bool dead = false;
    };

    Entry* find(const Node* target) const;
    Entry* findOrCreate(Node* target, bool paused);
    void removeAt(Entry& entry, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool needsCompaction_ = false;
};

}  // namespace engine
