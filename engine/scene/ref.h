// Object lifetime for the scene module: intrusive reference counts, a per-frame release pool, strong and
// weak pointers, and the two-phase create helper (construct, init(), autorelease on success).
// Depends only on the standard library and engine/base/async_owner.h. It is not thread-safe: every Ref
// lives on the main thread.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/async_owner.h"

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();                 // deletes the object when the count reaches zero
    Ref* autorelease();             // one release at the end of the current frame
    int refCount() const { return refCount_; }

    // The flag a WeakRef watches; made on first use so objects nobody watches pay nothing. It reads false
    // from the start of the destructor, so nothing sees a half-destroyed object as alive.
    const std::shared_ptr<bool>& aliveFlag() const;
    // This object as the owner of an asynchronous callback: the callback is dropped once it is gone.
    AsyncOwner asyncOwner() const { return AsyncOwner(aliveFlag()); }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    int refCount_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

// Objects handed to autorelease(); the director drains it once per frame, after the scene switch.
class ReleasePool {
public:
    static ReleasePool& instance();

    void add(Ref* object) { objects_.push_back(object); }
    void drain();                   // releases in order; objects added meanwhile are released too
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { if (object_) object_->release(); }

    RefPtr& operator=(RefPtr other) noexcept { std::swap(object_, other.object_); return *this; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

private:
    T* object_ = nullptr;
};

// A non-owning pointer that reads null once its object has been destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) { if (object_) alive_ = object_->aliveFlag(); }

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    // Identity survives the object, so a dead entry can still be found and erased from a list.
    bool refersTo(const T* object) const { return object_ == object && object != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

// Two-phase creation: the constructor stores arguments, init() builds and reports success.
template <class T, class... A>
T* createObject(A&&... args) {
    T* object = new T(std::forward<A>(args)...);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
