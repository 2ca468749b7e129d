// ParallelAction: starts its actions together and lasts as long as the longest; each child ends on
// its own exact step while the others go on.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/actions/timeline_action.h"

namespace engine {

class ParallelAction : public TimelineAction {
public:
    // Null entries are skipped with a log line; an empty list makes an action that ends at once.
    static ParallelAction* create(const std::vector<FiniteTimeAction*>& actions);
    static ParallelAction* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }

    explicit ParallelAction(const std::vector<FiniteTimeAction*>& actions);
    bool init();

    ParallelAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    std::size_t size() const { return children_.size(); }

protected:
    void seekTo(double seconds) override;

private:
    std::vector<Child> children_;
};

}  // namespace engine
