// AsyncOwner: ties an asynchronous callback (an HTTP answer, a decoded picture, a parsed armature) to
// the object that asked for it, so the callback is dropped, never run, once that object is gone. A Ref
// (node, layer, scene) is an owner through Ref::asyncOwner(); anything else holds a CancelHandle and is
// an owner until the handle is cancelled or destroyed. Main thread only; depends on nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOwner {
public:
    AsyncOwner() = default;   // nobody: the callback always runs
    // Watches a flag that reads false once the owner is gone.
    explicit AsyncOwner(std::shared_ptr<const bool> alive) : alive_(std::move(alive)), owned_(true) {}

    bool alive() const { return !owned_ || (alive_ && *alive_); }

private:
    std::shared_ptr<const bool> alive_;
    bool owned_ = false;
};

class CancelHandle {
public:
    CancelHandle() : alive_(std::make_shared<bool>(true)) {}
    ~CancelHandle() { cancel(); }
    CancelHandle(const CancelHandle&) = delete;
    CancelHandle& operator=(const CancelHandle&) = delete;

    void cancel() { *alive_ = false; }
    AsyncOwner owner() const { return AsyncOwner(alive_); }

private:
    std::shared_ptr<bool> alive_;
};

// `callback`, run only while `owner` is alive.
template <class Callback>
auto tiedTo(AsyncOwner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... args) {
        if (!owner.alive()) return;
        if constexpr (std::is_constructible_v<bool, const Callback&>) {
            if (!callback) return;   // an empty std::function
        }
        callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
