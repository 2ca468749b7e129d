#include "engine/media/armature_bone.h"

namespace engine {

ArmatureBone::ArmatureBone(std::string name, ArmatureBone* parent, const Rect& box, Vec2 pivot, std::string picture,
                           int z)
    : name_(std::move(name)), parent_(parent), box_(box), pivot_(pivot), picture_(std::move(picture)), z_(z) {
    applyPose({}, 0, 1, 1, 255);
}

void ArmatureBone::setDisplay(const std::string& picture) {
    picture_ = picture;
    node_.reset();
}

void ArmatureBone::setDisplay(Node* node) {
    node_ = node;
    picture_.clear();
}

Rect ArmatureBone::restBox() const { return node_ ? node_->boundingBox() : box_; }

void ArmatureBone::applyPose(Vec2 offset, float rotation, float scaleX, float scaleY, float opacity) {
    AffineTransform local = AffineTransform::translation(-pivot_.x, -pivot_.y);
    local = AffineTransform::multiply(local, AffineTransform::scaling(scaleX, scaleY));
    local = AffineTransform::multiply(local, AffineTransform::rotation(rotation));
    local = AffineTransform::multiply(local, AffineTransform::translation(pivot_.x + offset.x, pivot_.y + offset.y));
    pose_ = parent_ ? AffineTransform::multiply(local, parent_->pose_) : local;
    opacity_ = parent_ ? opacity * parent_->opacity_ / 255 : opacity;
}

}  // namespace engine
