// The shooter's guns as the gun buttons see them: the buttons draw on the battle's layer and a tap on one
// switches the shooter's active gun.
#include "game/battle/shooter.h"

#include "engine/media/armature.h"

Shooter::Shooter(ShooterHost& host) : host_(host) {}

engine::Node& Shooter::Rack::gunLayer() { return shooter_.layer(); }

unsigned Shooter::Rack::sceneIndex() const { return shooter_.host_.sceneIndex(); }

void Shooter::Rack::gunButtonReleased() { shooter_.host_.gunButtonReleased(); }

void Shooter::attachHero(engine::Node* hero, engine::Armature* armature) {
    hero_ = hero;
    heroArmature_ = armature;
}

void Shooter::followHeroMovements() {
    if (!heroArmature_) return;
    heroArmature_->setMovementEventCallback(
        [this](engine::Armature*, engine::MovementEventType event, const std::string& movement) {
            heroAnimationEvent(event, movement);
        });
}
