// The keys both hosts know, from the keyboard or from an input script: F12 saves a screenshot, V reports
// a rewarded video watched to the end (the phone's video network has no desktop counterpart), Escape is
// the phone's back key (game/scenes/back_key.h).
#pragma once

#include <functional>
#include <string>

namespace host {

void pressHostKey(const std::string& key, const std::function<void()>& screenshot);

}  // namespace host
