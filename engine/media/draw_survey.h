// Draw survey: what drawing a node tree would put on screen, piece by piece in drawing order, without
// pixels: each picture, text and fill with the node that drew it, where it lands in world (design)
// space and which of its pixels show. Tools that check a screen read it (what covers a button, where a
// label's letters are); a frame never needs it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/renderer.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
class Texture;

struct DrawnPiece {
    enum class Kind { Picture, Text, Fill };
    Kind kind = Kind::Picture;
    const Node* node = nullptr;   // the node whose draw made it
    RefPtr<Texture> texture;      // pictures and text: what was drawn
    Rect source;                  // the piece of the texture, in its pixels (y down)
    Rect bounds;                  // world rectangle the piece covers
    Rect ink;                     // world rectangle of its pixels that show (text: its letters)
    std::string text;             // a label's or number label's text
    std::uint8_t alpha = 255;     // its opacity
    std::size_t order = 0;        // its node's place in drawing order (as the touch survey counts)

    // Whether the piece shows something at a world point (its pixel there is not clear).
    bool showsAt(Vec2 world) const;

    // How the piece maps onto its texture (pictures and text).
    AffineTransform toNode;       // world → the drawn rectangle's space
    Size size;                    // the drawn rectangle, (0, 0)–(size)
    Vec2 uv[4];                   // texture pixels of its corners: top left, top right, bottom right, bottom left
    bool triangles = false;       // drawn as triangles (bars): its bounds stand for it
};

// Visible nodes only (with every ancestor); pieces with no opacity are left out.
std::vector<DrawnPiece> surveyDrawing(Node& root);

}  // namespace engine
