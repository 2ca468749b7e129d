// Armature: a node that plays one skeletal animation from the ArmatureDataCache. A movement advances in
// the node's per-frame update, so it follows the engine clock exactly and stops with the node's timers
// (pause(), leaving the scene); its events (start, complete, loop complete) are called from that update.
// Its content box is the union of the bones' rest boxes, with the anchor on the armature's origin.
// A bone without a declared picture shows "armatures/<armature>/<bone>.png" when that file exists (the
// generated pack draws one for every bone); without a picture it draws as a labelled placeholder. With
// debug captions on, the armature's name and running movement are written under it. It does not blend
// between movements.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/armature_bone.h"
#include "engine/media/armature_data.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

class Armature : public Node {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string& movement)>;
    static constexpr int kLoopAsAuthored = -1;

    // Null, with a log line, when the armature has no usable description.
    static Armature* create(const std::string& armatureName);
    static Armature* createWithData(std::shared_ptr<const ArmatureData> data);
    bool init() override;
    // The picture a bone shows when its description names none.
    static std::string defaultBonePicture(const std::string& armatureName, const std::string& boneName);
    // Debug captions under every armature; off unless a host asks for them (--captions).
    static void setCaptionsShown(bool shown);
    static bool captionsShown();

    const std::string& armatureName() const { return data_->name; }
    const ArmatureData& data() const { return *data_; }

    // Starts a movement from its first frame. `loop`: -1 as authored, 0 once, 1 looping. An unknown
    // movement logs and leaves the current one running (false).
    bool play(const std::string& movement, int loop = kLoopAsAuthored);
    void stopAnimation();       // stays on the current pose; no more events
    void pauseAnimation();
    void resumeAnimation();
    bool isAnimationPaused() const { return animationPaused_; }
    // A movement is running: started, not paused, not stopped and (unless looping) not complete.
    bool isPlaying() const { return movement_ && !stopped_ && !complete_ && !animationPaused_; }
    const std::string& currentMovementName() const { return currentName_; }   // empty before any play
    bool isLooping() const { return looping_; }
    float currentFrame() const;   // in the movement's frames, 0 before any play
    // Multiplies the movement's pace (2 plays twice as fast); negative counts as 0.
    void setSpeedScale(float scale);
    float speedScale() const { return speedScale_; }
    const MovementData* movementData(const std::string& movement) const { return data_->movement(movement); }
    bool hasMovement(const std::string& movement) const { return movementData(movement) != nullptr; }
    void setMovementEventCallback(MovementEventCallback callback) { callback_ = std::move(callback); }

    // Bones. Boxes: in the armature's space, in its parent's space (node-to-parent transform applied,
    // where hit tests against other nodes of the layer happen), and in world space. Unknown: empty rect.
    ArmatureBone* bone(const std::string& boneName) const;
    const std::vector<std::unique_ptr<ArmatureBone>>& bones() const { return bones_; }
    // A bone the game adds (a bar over a monster); null when the name is taken or the parent unknown.
    ArmatureBone* addBone(const std::string& boneName, const std::string& parentBone, int z);
    Rect boneBox(const std::string& boneName) const;
    Rect boneBoxInParent(const std::string& boneName) const;
    Rect boneWorldBox(const std::string& boneName) const;
    // Where the armature's origin lies in the node's own space.
    Vec2 armatureOrigin() const { return {-data_->restBounds.minX(), -data_->restBounds.minY()}; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

    explicit Armature(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    // Poses the bones for the frame the movement stands at, if it moved on since they were last read.
    // Bones call it: most frames of a battle nobody reads a pose, and none is computed.
    void settlePose() const;

private:
    void fire(MovementEventType type);
    // Notes the frame the bones stand at; settlePose() poses them when they are read.
    void applyFrame(double frame);
    void poseBones(double frame) const;
    void bindTracks();
    Rect nodeSpaceBox(const ArmatureBone& bone) const;
    void sortDrawOrder();

    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::unique_ptr<ArmatureBone>> bones_;
    std::vector<ArmatureBone*> drawOrder_;   // by z, then list order
    MovementEventCallback callback_;
    RefPtr<Texture> captionTexture_;   // "name: movement" under a placeholder armature
    std::string captionMovement_;

    const MovementData* movement_ = nullptr;
    // The running movement's key frames by bone index (null: the bone rests), and per bone the key the
    // last pose started from, so a pose searches on from there instead of from the first key.
    std::vector<const std::vector<BoneKeyFrame>*> tracks_;
    mutable std::vector<std::size_t> keyCursors_;
    mutable double pendingFrame_ = 0;
    mutable bool posePending_ = false;
    std::string currentName_;
    std::int64_t elapsedNs_ = 0;    // into the current loop, at speed scale 1
    std::uint64_t playCount_ = 0;   // tells an update that a callback started another movement
    float speedScale_ = 1;
    float lastStep_ = 0;
    float lastStepScale_ = 1;
    std::int64_t lastStepNs_ = 0;
    bool looping_ = false;
    bool started_ = false;          // the start event has been sent
    bool complete_ = false;
    bool stopped_ = false;
    bool animationPaused_ = false;
};

}  // namespace engine
