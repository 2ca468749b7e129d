// The engine's concrete actions in one include: moves, jumps, Bézier paths, rotation, scale, fade,
// tint, blink, delay, sequence, parallel, repeat, speed, eases and the instant actions.
// Every action follows the time the action manager hands it (the scheduler's dt), so simulated time
// is exact. Each is made by its static create(...) and autoreleased; runAction keeps it alive.
// They change nodes only through Node's public setters; nothing here draws or reads the clock.
#pragma once

#include "engine/scene/actions/action_bezier.h"
#include "engine/scene/actions/action_blink.h"
#include "engine/scene/actions/action_call.h"
#include "engine/scene/actions/action_delay.h"
#include "engine/scene/actions/action_ease.h"
#include "engine/scene/actions/action_fade.h"
#include "engine/scene/actions/action_jump.h"
#include "engine/scene/actions/action_move.h"
#include "engine/scene/actions/action_parallel.h"
#include "engine/scene/actions/action_place.h"
#include "engine/scene/actions/action_remove_self.h"
#include "engine/scene/actions/action_repeat.h"
#include "engine/scene/actions/action_rotate.h"
#include "engine/scene/actions/action_scale.h"
#include "engine/scene/actions/action_sequence.h"
#include "engine/scene/actions/action_speed.h"
#include "engine/scene/actions/action_tint.h"
#include "engine/scene/actions/action_visibility.h"
#include "engine/scene/actions/ease.h"
#include "engine/scene/actions/timeline_action.h"
