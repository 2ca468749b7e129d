// RateLayer: asks the player to rate the game, on a result dialog after a win, an ended tutorial or an
// ended endless run. Offered at most once per process and only when five application runs have passed
// since it was last shown; "OK" opens the store page through the host and stops every later prompt.
// The panel, its words and its buttons stay at the centre of the visible area, the buttons on top.
#pragma once

#include "engine/scene/director.h"
#include "engine/scene/layer.h"

namespace engine {
class Armature;
class Menu;
class MenuItem;
class Node;
class Scene;
}  // namespace engine

// Where the result dialog shows the prompt.
inline constexpr int RATE_PROMPT_Z = 10;

class RateLayer : public engine::Layer, public engine::BackKeyHandler {
public:
    static constexpr int kRunsBetweenPrompts = 4;   // more than this many runs since the last prompt

    static bool sRateLayerShowed;

    // Adds the prompt to `parent` at `z` when the rule allows; returns it, or null.
    static RateLayer* showRateLayerIfNeeded(engine::Node* parent, int z);
    // The offer rule alone, without showing anything.
    static bool shouldShow();
    static RateLayer* create() { return engine::createObject<RateLayer>(); }
    static engine::Scene* scene();

    bool init() override;
    bool onBackKey() override;

    void laterCallback();
    void okCallback();

    engine::Menu* buttonMenu() const { return buttons_; }
    engine::MenuItem* laterButton() const { return later_; }

private:
    void initHldr();
    void removeAll();

    engine::Menu* buttons_ = nullptr;
    engine::MenuItem* later_ = nullptr;
    engine::Menu* blocker_ = nullptr;
    engine::Armature* armature_ = nullptr;
    engine::Node* words_ = nullptr;
};
