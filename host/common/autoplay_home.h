// The autoplay on the screens before the level selection: it names each big screen it reaches in the
// log ("autoplay: screen home", "… loading", "… level selection", "… shop", "… battle"), waits while a
// loading screen shows, answers the rate prompt with "later", and on the home screen answers the sign-in
// award and taps "play", once per home screen, as a player would.
#pragma once

namespace host::home {

// One look; true while the home screen or a loading screen is up (nothing else should act this frame).
bool step();

}  // namespace host::home
