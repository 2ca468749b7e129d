/*
 * Takes the director's window size once, at initialisation.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::instance().winSize());
    return true;
}

}  // namespace engine
