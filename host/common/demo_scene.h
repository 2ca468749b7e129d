// The engine demo scene both hosts show until the game's application object takes over: pictures and
// placeholders, actions and timers, an armature walking, a TTF label, a number label, a loading bar
// and a radial progress timer.
#pragma once

#include "engine/scene/scene.h"

namespace host {

engine::Scene* createDemoScene();

}  // namespace host
