#include "engine/media/armature_bone.h"

#include <cmath>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/media/armature.h"
#include "engine/media/texture_cache.h"

namespace engine {
namespace {

constexpr std::size_t kPlaceholderCacheLimit = 512;

// One placeholder picture per (bone name, size), shared by every armature that shows it.
Texture* placeholderFor(const std::string& label, Size size) {
    static std::unordered_map<std::string, RefPtr<Texture>> cache;
    const std::string key = label + "|" + std::to_string(std::lround(size.width)) + "x" +
                            std::to_string(std::lround(size.height));
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    if (cache.size() >= kPlaceholderCacheLimit) cache.clear();
    Texture* texture = TextureCache::makePlaceholder(label, size);
    cache.emplace(key, RefPtr<Texture>(texture));
    return texture;
}

}  // namespace

ArmatureBone::ArmatureBone(const Armature* owner, std::string name, ArmatureBone* parent, const Rect& box, Vec2 pivot,
                           std::string picture, int z)
    : owner_(owner), name_(std::move(name)), parent_(parent), box_(box), pivot_(pivot), picture_(std::move(picture)),
      z_(z) {
    applyPose({}, 0, 1, 1, 255);
}

const AffineTransform& ArmatureBone::pose() const {
    if (owner_) owner_->settlePose();
    return pose_;
}

float ArmatureBone::opacity() const {
    if (owner_) owner_->settlePose();
    return opacity_;
}

void ArmatureBone::setDisplay(const std::string& picture) {
    picture_ = picture;
    node_.reset();
    textureResolved_ = false;
}

void ArmatureBone::setDisplay(Node* node) {
    node_ = node;
    picture_.clear();
    textureResolved_ = false;
}

Texture* ArmatureBone::pictureTexture() {
    if (textureResolved_) return texture_.get();
    textureResolved_ = true;
    // A missing picture gets the bone's own placeholder rather than the texture cache's, which would be
    // labelled with the file name and log every undeclared bone picture.
    placeholder_ = picture_.empty() || !Files::instance().exists(picture_);
    if (!placeholder_) {
        texture_ = TextureCache::instance().addImage(picture_);
    } else if (box_.size.width > 0 && box_.size.height > 0) {
        texture_ = placeholderFor(name_, box_.size);
    } else {
        texture_.reset();
    }
    return texture_.get();
}

Rect ArmatureBone::restBox() const { return node_ ? node_->boundingBox() : box_; }

void ArmatureBone::applyPose(Vec2 offset, float rotation, float scaleX, float scaleY, float opacity) {
    if (rotation != lastRotation_) {
        // Single precision is all a pose keeps, and a third of the cost of double trigonometry.
        const float radians = rotation * (static_cast<float>(M_PI) / 180.0f);
        lastRotation_ = rotation;
        cos_ = std::cos(radians);
        sin_ = std::sin(radians);
    }
    // Scaling and turning about the pivot, then the offset: the product of translation(-pivot),
    // scaling, rotation and translation(pivot + offset) written out, with the same roundings.
    const float px = -pivot_.x * scaleX;
    const float py = -pivot_.y * scaleY;
    const AffineTransform local{scaleX * cos_,
                                -(scaleX * sin_),
                                scaleY * sin_,
                                scaleY * cos_,
                                px * cos_ + py * sin_ + (pivot_.x + offset.x),
                                px * -sin_ + py * cos_ + (pivot_.y + offset.y)};
    pose_ = parent_ ? AffineTransform::multiply(local, parent_->pose_) : local;
    opacity_ = parent_ ? opacity * parent_->opacity_ / 255 : opacity;
}

}  // namespace engine
