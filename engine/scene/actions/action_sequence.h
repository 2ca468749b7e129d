// SequenceAction: runs its actions one after another. A child ends on the exact step its time runs
// out and the rest of that step goes to the next child, so a chain of 1 s actions switches at 1 s, 2 s...
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/actions/timeline_action.h"

namespace engine {

class SequenceAction : public TimelineAction {
public:
    // Null entries are skipped with a log line; an empty list makes an action that ends at once.
    static SequenceAction* create(const std::vector<FiniteTimeAction*>& actions);
    static SequenceAction* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }

    explicit SequenceAction(const std::vector<FiniteTimeAction*>& actions);
    bool init();

    SequenceAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    std::size_t size() const { return children_.size(); }

protected:
    void seekTo(double seconds) override;

private:
    std::vector<Child> children_;
    std::size_t current_ = 0;   // the child in progress
};

}  // namespace engine
