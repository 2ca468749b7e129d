/*
 * Runs a movement on a whole-nanosecond clock and draws the bones it moves. play() selects the
 * movement and binds its key frames to bones by index; update() advances the clock, sends the
 * events and merely notes the frame reached. The pose is worked out later, in settlePose(), when a
 * bone is read. init() must have built the bones before play(), because the per-bone tables take
 * their size from them.
 */
#include "engine/media/armature.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"

namespace engine {
namespace {

// Steps that land within this of a movement's end count as reaching it, so sixty float steps of 1/60 s
// end a one-second movement on the sixtieth step and not one step late.
constexpr std::int64_t kEndToleranceNs = 1000;
// A huge step after a stall ends at most this many loops, each with its event.
constexpr int kMaxLoopsPerUpdate = 60;
constexpr float kCaptionFontSize = 11;

constexpr std::size_t kCaptionCacheLimit = 512;

// One caption picture per text, shared by every armature that shows it.
Texture* captionFor(const std::string& text) {
    static std::unordered_map<std::string, RefPtr<Texture>> cache;
    if (const auto it = cache.find(text); it != cache.end()) return it->second.get();
    // Dropping the whole cache frees the pictures no armature holds. The pointer returned is owned
    // by the cache alone, so a caller that keeps it must take its own reference, as
    // captionTexture_ does.
    if (cache.size() >= kCaptionCacheLimit) cache.clear();
    Texture* made = Renderer::makeTextTexture(text, kCaptionFontSize);
    cache.emplace(text, RefPtr<Texture>(made));
    return made;
}

// Whole nanoseconds add up without drift: a float step of 1/60 s becomes 16,666,668, and sixty of
// them make 1,000,000,080.
std::int64_t toNanos(double seconds) { return std::llround(seconds * 1e9); }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// `cursor` is the key the previous pose started from; frames mostly move forward a little.
BoneKeyFrame poseAt(const std::vector<BoneKeyFrame>& keys, double frame, std::size_t& cursor) {
    // keys must not be empty; bindTracks() leaves such tracks out. Outside the keyed range the
    // nearest end key holds, and past these two lines some later key is sure to lie beyond the
    // frame, which ends the search.
    if (frame <= keys.front().frame) return keys.front();
    if (frame >= keys.back().frame) return keys.back();
    // Resumes at the cursor unless the frame has gone back behind it, as after a loop; then the
    // search restarts at key 1. With keys at 0, 10 and 20 and the cursor on 1, frame 12 starts at
    // key 2, frame 4 at key 1.
    std::size_t next = cursor + 1 < keys.size() && keys[cursor].frame <= frame ? cursor + 1 : 1;
    while (keys[next].frame <= frame) ++next;
    cursor = next - 1;
    const BoneKeyFrame& a = keys[next - 1];
    const BoneKeyFrame& b = keys[next];
    // Key b lies strictly after the frame and key a at or before it, so the divisor is above zero
    // even when two keys share a frame. Between keys 0 and 10, frame 2.5 gives 0.25.
    const float t = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
    BoneKeyFrame out;
    out.offset = {lerp(a.offset.x, b.offset.x, t), lerp(a.offset.y, b.offset.y, t)};
    // Blends the plain numbers, not the shorter way round: from 350 to 10 it passes through 180.
    out.rotation = lerp(a.rotation, b.rotation, t);
    out.scaleX = lerp(a.scaleX, b.scaleX, t);
    out.scaleY = lerp(a.scaleY, b.scaleY, t);
    out.opacity = lerp(a.opacity, b.opacity, t);
    return out;
}

}  // namespace

Armature* Armature::create(const std::string& armatureName) {
    std::shared_ptr<const ArmatureData> data = ArmatureDataCache::instance().armatureData(armatureName);
    if (!data) return nullptr;
    return createWithData(std::move(data));
}

Armature* Armature::createWithData(std::shared_ptr<const ArmatureData> data) {
    if (!data) return nullptr;
    return createObject<Armature>(std::move(data));
}

// movement_ and tracks_ point into this description, so the armature shares ownership of it for
// its whole life.
Armature::Armature(std::shared_ptr<const ArmatureData> data) : data_(std::move(data)) {}

namespace {
bool captionsOn = false;
}  // namespace

std::string Armature::defaultBonePicture(const std::string& armatureName, const std::string& boneName) {
    return "armatures/" + armatureName + "/" + boneName + ".png";
}

void Armature::setCaptionsShown(bool shown) { captionsOn = shown; }

bool Armature::captionsShown() { return captionsOn; }

Armature::~Armature() = default;

bool Armature::init() {
    if (!data_ || data_->bones.empty()) return false;
    for (const BoneData& b : data_->bones) {
        // Reads the bones made so far, so a parent must come before its children in the
        // description. A negative index means no parent.
        ArmatureBone* parent = b.parentIndex >= 0 ? bones_[static_cast<std::size_t>(b.parentIndex)].get() : nullptr;
        const std::string picture = b.display.empty() ? defaultBonePicture(data_->name, b.name) : b.display;
        bones_.push_back(std::make_unique<ArmatureBone>(this, b.name, parent, b.box, b.pivot, picture, b.z));
    }
    sortDrawOrder();
    const Rect& bounds = data_->restBounds;
    setContentSize(bounds.size);
    // Puts the anchor on the armature's origin as a fraction of the box: a left edge of -20 and a
    // width of 80 give 0.25, which is 20 units in, the same as armatureOrigin(). An empty side
    // would divide by zero and gets 0.
    setAnchorPoint({bounds.size.width > 0 ? -bounds.minX() / bounds.size.width : 0,
                    bounds.size.height > 0 ? -bounds.minY() / bounds.size.height : 0});
    return true;
}

void Armature::onEnter() {
    Node::onEnter();
    // Also after a move to another parent with cleanup, which drops the update.
    scheduleUpdate();
}

bool Armature::play(const std::string& movement, int loop) {
    const MovementData* found = data_->movement(movement);
    if (!found) {
        log("Armature \"%s\": no movement \"%s\"; it keeps %s%s%s", data_->name.c_str(), movement.c_str(),
            currentName_.empty() ? "its rest pose" : "\"", currentName_.c_str(), currentName_.empty() ? "" : "\"");
        return false;
    }
    // Set before bindTracks(), which reads the tracks from it.
    movement_ = found;
    bindTracks();
    currentName_ = movement;
    looping_ = loop < 0 ? found->loop : loop > 0;
    elapsedNs_ = 0;
    // Counted even when the same movement is restarted, so an update in progress notices a restart
    // that the name alone would hide.
    ++playCount_;
    // The start event is thus left to the next update() and not sent from here. Earlier stops and
    // pauses are lifted as well.
    started_ = complete_ = stopped_ = animationPaused_ = false;
    applyFrame(0);
    return true;
}

// Only play() lifts a stop; resumeAnimation() clears just the pause.
void Armature::stopAnimation() { stopped_ = true; }

void Armature::pauseAnimation() { animationPaused_ = true; }

void Armature::resumeAnimation() { animationPaused_ = false; }

// Infinity has no nanosecond value for update() to add, so a scale that is not finite counts as 1.
// At 0 no time is added, though the movement still counts as playing.
void Armature::setSpeedScale(float scale) { speedScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f; }

float Armature::currentFrame() const {
    if (!movement_) return 0;
    const std::int64_t durationNs = toNanos(movement_->duration);
    // A movement without length stands at its end. Otherwise 0.25 s into a one-second movement of
    // 60 frames is frame 15.
    if (durationNs <= 0) return static_cast<float>(movement_->frameCount);
    return static_cast<float>(static_cast<double>(elapsedNs_) / durationNs * movement_->frameCount);
}

void Armature::fire(MovementEventType type) {
    if (!callback_) return;
    // The callback may release the armature, set another callback or play another movement. The
    // extra reference and the two copies keep what the call is using alive until it returns.
    RefPtr<Armature> keep(this);
    const MovementEventCallback callback = callback_;
    const std::string name = currentName_;
    callback(this, type, name);
}

void Armature::update(float dt) {
    if (!isPlaying()) return;
    const std::uint64_t play = playCount_;
    // A callback that starts, stops or pauses a movement takes over from the one being stepped.
    const auto takenOver = [&] { return playCount_ != play || !isPlaying(); };
    if (!started_) {
        // Set before the event, so a callback that pauses does not get a second start event after
        // resuming.
        started_ = true;
        fire(MovementEventType::Start);
        // Leaves without adding time: the step is not charged to a movement the callback has just
        // started.
        if (takenOver()) return;
    }
    const std::int64_t durationNs = toNanos(movement_->duration);
    // Frames mostly come in one step at one speed: the rounding is done once for them.
    if (dt != lastStep_ || speedScale_ != lastStepScale_) {
        lastStep_ = dt;
        lastStepScale_ = speedScale_;
        lastStepNs_ = toNanos(static_cast<double>(dt) * speedScale_);
    }
    elapsedNs_ += lastStepNs_;
    if (!looping_) {
        if (elapsedNs_ + kEndToleranceNs < durationNs) {
            applyFrame(currentFrame());
            return;
        }
        // Cuts off the overshoot, so currentFrame() reports exactly the last frame from now on.
        elapsedNs_ = durationNs;
        // Must precede the event: the callback finds isPlaying() false and may call play(), which
        // clears the flag. Setting it afterwards would end the new movement.
        complete_ = true;
        applyFrame(movement_->frameCount);
        fire(MovementEventType::Complete);
        return;
    }
    // The loop below could never bring the clock under so short a duration, so such a movement
    // sends one event per update and shows its last frame.
    if (durationNs <= kEndToleranceNs) {
        elapsedNs_ = 0;
        applyFrame(movement_->frameCount);
        fire(MovementEventType::LoopComplete);
        return;
    }
    for (int loops = 0; elapsedNs_ + kEndToleranceNs >= durationNs; ++loops) {
        if (loops == kMaxLoopsPerUpdate) {
            // Whole loops beyond the limit are dropped without events; the position within the
            // loop is kept.
            elapsedNs_ %= durationNs;
            break;
        }
        // A wrap inside the tolerance would leave a negative time: 999,999,500 - 1,000,000,000 is
        // -500, which becomes 0.
        elapsedNs_ = std::max<std::int64_t>(0, elapsedNs_ - durationNs);
        // Sent before the new frame is noted, so a callback that reads a bone sees the pose of the
        // previous update.
        fire(MovementEventType::LoopComplete);
        if (takenOver()) return;
    }
    applyFrame(currentFrame());
}

void Armature::bindTracks() {
    tracks_.assign(bones_.size(), nullptr);
    keyCursors_.assign(bones_.size(), 0);
    // Bound by reference because the addresses are kept; a copy would be gone after its round.
    // Indexes without a bone are ignored.
    for (const auto& [index, keys] : movement_->tracks) {
        if (index >= 0 && static_cast<std::size_t>(index) < tracks_.size() && !keys.empty()) {
            tracks_[static_cast<std::size_t>(index)] = &keys;
        }
    }
}

// A later frame simply replaces one nobody has read, and the skipped pose costs nothing.
void Armature::applyFrame(double frame) {
    pendingFrame_ = frame;
    posePending_ = true;
}

void Armature::settlePose() const {
    if (!posePending_) return;
    // Cleared first, so a call that comes back here while the bones are being posed returns at
    // once.
    posePending_ = false;
    poseBones(pendingFrame_);
}

void Armature::poseBones(double frame) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // A bone added since the last play() lies beyond the end of tracks_ and rests.
        const std::vector<BoneKeyFrame>* keys = i < tracks_.size() ? tracks_[i] : nullptr;
        if (keys) {
            const BoneKeyFrame key = poseAt(*keys, frame, keyCursors_[i]);
            bones_[i]->applyPose(key.offset, key.rotation, key.scaleX, key.scaleY, key.opacity);
        } else {
            // The rest pose: no offset or rotation, full size, fully opaque.
            bones_[i]->applyPose({}, 0, 1, 1, 255);
        }
    }
}

ArmatureBone* Armature::bone(const std::string& boneName) const {
    for (const auto& b : bones_) {
        if (b->name() == boneName) return b.get();
    }
    return nullptr;
}

ArmatureBone* Armature::addBone(const std::string& boneName, const std::string& parentBone, int z) {
    if (boneName.empty() || bone(boneName)) {
        log("Armature \"%s\": cannot add bone \"%s\": the name is empty or taken", data_->name.c_str(), boneName.c_str());
        return nullptr;
    }
    ArmatureBone* parent = nullptr;
    if (!parentBone.empty() && !(parent = bone(parentBone))) {
        log("Armature \"%s\": cannot add bone \"%s\": no parent bone \"%s\"", data_->name.c_str(), boneName.c_str(),
            parentBone.c_str());
        return nullptr;
    }
    // The bone starts with an empty box and no picture name. Growing the list moves only the
    // owning pointers, so bone addresses already handed out stay valid.
    bones_.push_back(std::make_unique<ArmatureBone>(this, boneName, parent, Rect{}, Vec2{}, std::string(), z));
    sortDrawOrder();
    return bones_.back().get();
}

Rect Armature::nodeSpaceBox(const ArmatureBone& b) const {
    const Rect box = b.box();
    return {box.origin + armatureOrigin(), box.size};
}

Rect Armature::boneBox(const std::string& boneName) const {
    const ArmatureBone* b = bone(boneName);
    return b ? b->box() : Rect{};
}

Rect Armature::boneBoxInParent(const std::string& boneName) const {
    const ArmatureBone* b = bone(boneName);
    return b ? nodeToParentTransform().apply(nodeSpaceBox(*b)) : Rect{};
}

Rect Armature::boneWorldBox(const std::string& boneName) const {
    const ArmatureBone* b = bone(boneName);
    return b ? nodeToWorldTransform().apply(nodeSpaceBox(*b)) : Rect{};
}

// Runs in init() and after addBone(). Stable sorting lets bones of equal z keep their list order,
// so later ones are drawn on top.
void Armature::sortDrawOrder() {
    drawOrder_.clear();
    for (const auto& b : bones_) drawOrder_.push_back(b.get());
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const ArmatureBone* a, const ArmatureBone* b) { return a->z() < b->z(); });
}

void Armature::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    const Vec2 origin = armatureOrigin();
    // The left transform applies first: a bone's pose, then the shift from the armature's origin
    // to the node's corner, then the node's place in the world.
    const AffineTransform armatureWorld = AffineTransform::multiply(AffineTransform::translation(origin.x, origin.y), world);
    for (ArmatureBone* b : drawOrder_) {
        if (!b->isVisible()) continue;
        const AffineTransform boneWorld = AffineTransform::multiply(b->pose(), armatureWorld);
        // Opacities multiply on a 0 to 255 scale: 128 and 128 give 64.
        const auto opacity = static_cast<std::uint8_t>(std::lround(state.opacity * b->opacity() / 255));
        // A display node is drawn in place of the bone's picture and inherits its transform and
        // opacity.
        if (Node* display = b->displayNode()) {
            display->visit(renderer, boneWorld, DrawState{opacity, state.color});
            continue;
        }
        const Rect box = b->restBox();
        Texture* texture = b->pictureTexture();
        if (!texture) continue;
        // Uses the rest box, because boneWorld already holds the movement; the picture is
        // stretched to that box.
        const AffineTransform at = AffineTransform::multiply(AffineTransform::translation(box.minX(), box.minY()), boneWorld);
        // A placeholder's name reads normally in an armature turned to face the other way.
        renderer.drawTexture(*texture, Rect{{0, 0}, texture->contentSize()}, false, at, box.size,
                             {state.color.r, state.color.g, state.color.b, opacity},
                             b->showsPlaceholder() && at.mirrors());
    }
    if (captionsOn) {
        // The caption's picture is found once per movement name, not looked up by its text every frame.
        if (!captionTexture_ || captionMovement_ != currentName_) {
            captionMovement_ = currentName_;
            captionTexture_ = captionFor(currentName_.empty() ? data_->name : data_->name + ": " + currentName_);
        }
        if (captionTexture_) {
            // Placed in the node's own space, centred on the content box and 13 units below its
            // bottom edge (-11 - 2), so it does not follow the bones.
            renderer.drawTextTexture(*captionTexture_, world, {contentSize().width / 2, -kCaptionFontSize - 2},
                                     {255, 255, 255, state.opacity}, TextAlign::Center);
        }
    }
}

}  // namespace engine
