// Call actions: run a function when reached, with no arguments or with the node the action runs on.
// The function may remove the node, stop this action or start others: the action manager holds the
// running action (and so this one) until its step returns.
#pragma once

#include <functional>

#include "engine/scene/action.h"

namespace engine {

class CallAction : public InstantAction {
public:
    static CallAction* create(std::function<void()> fn) { return createObject<CallAction>(std::move(fn)); }

    explicit CallAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool init() { return true; }

    CallAction* clone() const override { return create(fn_); }
    void update(float t) override;

private:
    std::function<void()> fn_;
};

class CallWithNodeAction : public InstantAction {
public:
    static CallWithNodeAction* create(std::function<void(Node*)> fn) {
        return createObject<CallWithNodeAction>(std::move(fn));
    }

    explicit CallWithNodeAction(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    bool init() { return true; }

    CallWithNodeAction* clone() const override { return create(fn_); }
    void update(float t) override;

private:
    std::function<void(Node*)> fn_;
};

}  // namespace engine
