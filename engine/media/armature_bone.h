// ArmatureBone: one bone of a live armature: its current pose (from the running movement), what it shows
// (a picture stretched over its box, a node of the caller's, or a labelled placeholder) and its box now.
// Bones are owned by their Armature and are not scene-graph nodes; coordinates are in the armature's
// space, whose origin sits at the armature node's anchor point.
#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

class Armature;
class Texture;

class ArmatureBone {
public:
    // `owner` poses its bones only when one of them is read (see pose()); null for a bone on its own.
    ArmatureBone(const Armature* owner, std::string name, ArmatureBone* parent, const Rect& box, Vec2 pivot,
                 std::string picture, int z);

    const std::string& name() const { return name_; }
    ArmatureBone* parent() const { return parent_; }
    int z() const { return z_; }

    // What the bone shows. A picture is stretched over the rest box. A node is drawn in the armature's
    // space and moved with the bone; its bounding box becomes the bone's box. Setting one clears the other.
    void setDisplay(const std::string& picture);
    void setDisplay(Node* node);
    const std::string& displayPicture() const { return picture_; }
    Node* displayNode() const { return node_.get(); }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Rest box, or the display node's bounding box.
    Rect restBox() const;
    // Current box: the rest box through the current pose, in the armature's space.
    Rect box() const { return pose().apply(restBox()); }
    // Rest space → current space of the armature, parents' poses included. The owner's frame is
    // applied to its bones here, on the first read after it moved on.
    const AffineTransform& pose() const;
    float opacity() const;   // 0..255, parents' opacity included

    // Armature use: the bone's own key-frame values, composed with its parent's current pose.
    void applyPose(Vec2 offset, float rotation, float scaleX, float scaleY, float opacity);
    // Armature use: what a picture display draws, looked up once per display: the picture, or a
    // placeholder labelled with the bone's name when there is none. Null for an empty box.
    Texture* pictureTexture();
    bool showsPlaceholder() const { return placeholder_; }

private:
    const Armature* owner_;
    std::string name_;
    ArmatureBone* parent_;
    Rect box_;
    Vec2 pivot_;
    std::string picture_;
    RefPtr<Node> node_;
    RefPtr<Texture> texture_;
    bool textureResolved_ = false;
    bool placeholder_ = false;
    int z_;
    bool visible_ = true;
    AffineTransform pose_;
    float opacity_ = 255;
    // The last rotation's cosine and sine: a bone held at one angle skips the trigonometry.
    float lastRotation_ = 0;
    float cos_ = 1;
    float sin_ = 0;
};

}  // namespace engine
