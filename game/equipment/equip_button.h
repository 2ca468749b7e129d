// EquipButton: the blood pill a dying monster may leave when the car is low. It falls, bounces and fades
// like every drop; a touch sends it to the life bar, where it gives back part of the car's full life.
#pragma once

#include "engine/scene/button.h"

namespace engine {
class Widget;
enum class TouchEventType;
}  // namespace engine

namespace vk {
class BattleServices;
}

inline constexpr const char* BLOOD_PILL_PATH = "game/equip/prop/plusblood.png";

class EquipButton : public engine::Button {
public:
    static EquipButton* create(vk::BattleServices* scene);
    explicit EquipButton(vk::BattleServices* scene);
    bool init() override;

    void drop2GroundAndJump();
    void jump();
    void equipTouchEvent(engine::Widget* sender, engine::TouchEventType event);
    void flyOver();
    void timeOutDisappear();

private:
    vk::BattleServices* scene;
    bool collected = false;
};
