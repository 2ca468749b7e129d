// Ease curves: pure functions that reshape an action's progress t in 0..1.
// Every curve maps 0 to 0 and 1 to 1 exactly; back and elastic curves leave 0..1 in between.
// Depends on nothing; EasedAction applies a curve to an action.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    In,          // t^rate
    Out,         // mirror of In
    InOut,       // In for the first half, Out for the second
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,      // pulls back before it starts
    BackOut,     // overshoots, then settles
    BackInOut,
    BounceIn,
    BounceOut,   // lands and bounces like a dropped ball
    BounceInOut,
    ElasticIn,
    ElasticOut,  // springs past the end and rings down; the parameter is the period
    ElasticInOut,
};

// The parameter is the rate of In/Out/InOut and the period of the elastic curves; others ignore it.
float easeValue(Ease ease, float t, float parameter);

// The parameter a curve uses when the caller gives none.
float defaultEaseParameter(Ease ease);

}  // namespace engine
