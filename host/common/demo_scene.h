// The engine demo scene both hosts show until the game's application object takes over: pictures and
// placeholders, actions and timers, a TTF label, a number label and a loading bar.
#pragma once

#include "engine/scene/scene.h"

namespace host {

engine::Scene* createDemoScene();

}  // namespace host
