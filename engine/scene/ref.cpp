#include "engine/scene/ref.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::release() {
    if (refCount_ <= 0) {
        log("Error!!! Ref::release on an object with reference count %d", refCount_);
        return;
    }
    if (--refCount_ == 0) {
        // Dead before the most derived destructor runs: its children's destructors may look at it.
        if (alive_) *alive_ = false;
        delete this;
    }
}

Ref* Ref::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    // Destructors may autorelease more objects; they go in this same drain.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

bool ReleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
