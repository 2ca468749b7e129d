// SpeedAction: runs another action (finite or forever) faster or slower by a rate that may change
// while it runs; rate 0 holds it still. Negative rates are treated as 0.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/ref.h"

namespace engine {

class SpeedAction : public Action {
public:
    // A null action is logged and gives an action that ends at once.
    static SpeedAction* create(Action* action, float rate);

    SpeedAction(Action* action, float rate);
    bool init() { return true; }

    SpeedAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return !inner_ || inner_->isDone(); }

    float rate() const { return rate_; }
    void setRate(float rate);
    Action* inner() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    float rate_ = 1;
};

}  // namespace engine
