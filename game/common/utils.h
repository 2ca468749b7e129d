// Utils: the helpers every screen shares: sounds by folder and index (silent while the switches of
// AppDelegate are off), number labels drawn from digit pictures, number and clock texts, geometry, the
// thrown-object path, node removal and the pop-up action, and the random seed.
// The only state kept is the rifle's shot counter and the host's fixed seed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/widget.h"

namespace engine {
class Armature;
class Button;
class FiniteTimeAction;
class LabelAtlas;
class LoadingBar;
class Node;
class Sprite;
class Texture;
}  // namespace engine

class Utils {
public:
    // Sound. An effect id of 0 means no effect was started; stopping it is harmless.
    static unsigned playEffect(int category, int index, bool loop = false);
    static void stopEffect(unsigned id);
    static void playBGM(int category, int index);
    static void pauseBGM();
    static void resumeBGM();
    static void stopBGM();
    static unsigned playGunSound(int index);
    static unsigned playM16Sound();
    static unsigned playMiniGunSound(bool end);
    static unsigned playFlameThrowerSound(bool end);
    static std::string soundPath(const char* folder, const char* name);

    // Number labels. Glyph cells are the picture's width divided by the glyph count, the first glyph "0".
    static engine::LabelAtlas* addLabelAtlas(int value, engine::Texture* texture, engine::Node* parent,
                                             engine::Vec2 position, int zOrder = 1, int glyphCount = 10);
    static engine::LabelAtlas* addLabelAtlas(int value, const std::string& texturePath, engine::Node* parent,
                                             engine::Vec2 position, int zOrder = 1, int glyphCount = 10);
    static void updateLabelAtlas(engine::LabelAtlas* label, int value);

    // Digits grouped by threes and joined by ":", the glyph after "9" that the digit art draws as a
    // thousands separator: 1234567 → "1:234:567".
    static void getFormatString4Num(int value, std::string& out);
    static engine::LabelAtlas* addFormatNum(engine::Node* parent, engine::Vec2 position, int value,
                                            engine::Vec2 anchor, engine::Texture* texture, int glyphCount = 11);
    // Null, with nothing made, for a negative value or an empty path.
    static engine::LabelAtlas* addFormatNum(engine::Node* parent, engine::Vec2 position, int value,
                                            engine::Vec2 anchor, const std::string& texturePath,
                                            int glyphCount = 11);
    static void updateFormatNum(engine::LabelAtlas* label, int value);

    // "hh:" when hours > 0, "mm:" when minutes >= 0, "ss" when seconds >= 0.
    static void getFormatString4Time(int hours, int minutes, int seconds, std::string& out);
    static engine::LabelAtlas* addTimeFormatNum(engine::Node* parent, engine::Vec2 position, int hours,
                                                int minutes, int seconds, const std::string& texturePath);
    static engine::LabelAtlas* addTimeFormatNum(engine::Node* parent, engine::Vec2 position, int hours,
                                                int minutes, int seconds, engine::Vec2 anchor,
                                                engine::Texture* texture, int glyphCount);

    // Geometry.
    static bool isPointInRect(engine::Vec2 point, const engine::Rect& rect);   // edges included
    // The hit area of whole units (width and height truncated) centred on `at`, its corner truncated too.
    static engine::Rect centredArea(engine::Vec2 at, float width, float height);
    // Against the node's unrotated content rectangle at its world origin (scale ignored).
    static bool isPointInSprite(engine::Vec2 point, const engine::Node* sprite);
    // The node's content rectangle in world coordinates (unscaled, unrotated nodes); empty for null.
    static engine::Rect worldRect(const engine::Node* node);
    static float getDistanceBetween2Points(engine::Vec2 a, engine::Vec2 b);
    // Turns art drawn pointing left so it points from `from` to `to`; returns the direction in degrees.
    static float ajustOrientation(engine::Node* node, engine::Vec2 from, engine::Vec2 to);
    static engine::Vec2 getOffsetStartPos(float angleDegrees, float distance, engine::Vec2 origin);
    // The box of the bone's current display in the armature's parent's space; empty for an unknown bone.
    static engine::Rect getBoneBoundingBox(const engine::Armature* armature, const std::string& boneName);
    // Seconds an editor animation of `frames` frames plays at `speedScale` (authored at 60 frames a second).
    static float getStudioMovementLength(int frames, float speedScale);
    // A Bézier arc from the node's position; the longer the flight, the higher the arc.
    static engine::FiniteTimeAction* createParabolaAction(engine::Vec2 start, engine::Vec2 end, float yOffset,
                                                          float duration);

    // The widget tree of a layout file; an empty node when the file cannot be used (the loader logs
    // why), so a screen still opens.
    static engine::Node* getSceneNodeFromFile(const std::string& path);
    // Lookups in a layout tree: the node itself or the first match below it, depth first; null when the
    // node or the name is null, nothing matches, or the first match by name is of another kind.
    static engine::Sprite* getStudioSprite(engine::Node* node);
    static engine::Armature* getStudioArmature(engine::Node* node);
    static engine::Sprite* getStudioSpriteFromParent(engine::Node* parent, int tag);
    static engine::Button* getButton(engine::Node* node, const char* name);
    static engine::LoadingBar* getStudioLoadingBar(engine::Node* node, const char* name);
    // The parent's child with the tag, its button `name` wired to the handler; null when the child is absent.
    static engine::Node* initBtnNodeHandler(engine::Node* parent, int tag, const char* name,
                                            engine::Widget::TouchEventListener handler);

    // Nodes.
    // Safe from the node's own callbacks: the node lives until the end of the frame.
    static void myRemoveFromParentAndCleanup(engine::Node* node);
    // Drops cached sprite frames, textures and armature data when leaving a picture-heavy screen.
    static void myRemoveArmatureAndTexture();
    static void runWindowsPopupAction(engine::Node* node);

    // Seeds the game's random stream from the time of day, or with the host's fixed seed when it gave one.
    static void initRandomSeed();
    static void setFixedRandomSeed(std::optional<long> seed);
};

// Appends the parts of `text` between any of the `separators`; empty parts stay, and the part after the
// last separator is always appended.
void split(const std::string& text, const std::string& separators, std::vector<std::string>& pieces);
