// EasedAction: runs another finite action along an ease curve instead of evenly over its duration.
// It starts, ends and lasts exactly as the action it wraps.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/actions/ease.h"
#include "engine/scene/ref.h"

namespace engine {

class EasedAction : public IntervalAction {
public:
    // The curve's default rate or period; a null action is logged and gives one that ends at once.
    static EasedAction* create(FiniteTimeAction* action, Ease ease);
    // `parameter` is the rate of In/Out/InOut and the period of the elastic curves; a value of 0 or
    // less is logged and replaced by the default.
    static EasedAction* create(FiniteTimeAction* action, Ease ease, float parameter);

    EasedAction(FiniteTimeAction* action, Ease ease, float parameter);
    bool init();

    EasedAction* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Ease ease() const { return ease_; }
    float parameter() const { return parameter_; }
    FiniteTimeAction* inner() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    Ease ease_;
    float parameter_;
};

}  // namespace engine
