/*
 * Sizes a layer to the director's canvas at init.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::instance().winSize());
    return true;
}

}  // namespace engine
