// The finger on the battlefield: put down on the field it starts a burst toward it, moving aims the burst
// and sweeps coins up, lifting it ends the burst. The field is everything right of the car and every
// monster standing over it: a finger slid onto the bare car pauses the burst, and sliding back resumes it.
#include "game/battle/shooter.h"
#include "game/battle/shooting.h"

void Shooter::fingerPressed(engine::Vec2 at) {
    if (shootDisabled_) return;
    fingerDown_ = true;
    fingerOffField_ = false;
    touchPos_ = at;
    // A tap on a coin picks it up instead of firing.
    if (host_.pickCoinAt(touchPos_) || isHeroFrozen()) return;
    if (aimOnField(touchPos_)) {
        startShoot();
    } else {
        fingerOffField_ = true;
    }
}

void Shooter::fingerMoved(engine::Vec2 at) {
    touchPos_ = at;
    host_.pickCoinAt(touchPos_);
    if (!aimOnField(touchPos_)) {
        if (fingerDown_) fingerOffField_ = true;
        stopShoot();
    } else if (fingerOffField_) {
        fingerOffField_ = false;
        resumeHeldFire();
    }
}

bool Shooter::aimOnField(engine::Vec2 at) const {
    // A monster at the goal line stands half over the car: a finger on it aims at it.
    return at.x > SHOOT_MIN_TOUCH_X || host_.monsterAt(at);
}

void Shooter::fingerLifted() {
    if (shootDisabled_) return;
    fingerDown_ = false;
    fingerOffField_ = false;
    stopShoot();
}
