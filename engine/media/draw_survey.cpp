/*
 * Records drawing calls instead of carrying them out. surveyDrawing walks the tree, tells a
 * recording renderer which node comes next, then lets that node draw itself; each call that could
 * show something becomes one piece holding its bounds, its showing pixels and the mapping back to
 * its texture. DrawnPiece::showsAt later uses that mapping to test single points. Both the
 * recording and the point test go through mixCorners, so they agree on which texture pixel lies
 * under a point.
 */
#include "engine/media/draw_survey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::uint8_t kClear = 24;   // a pixel at or below this alpha shows nothing a player reads

// Blends the four corners by weights that add up to 1, in the order top left, top right, bottom
// right, bottom left. At u = 0.5, s = 0 only the first two count, half each, which gives the
// middle of the top edge.
Vec2 mixCorners(const Vec2 uv[4], float u, float s) {
    const auto at = [&](int i, float weight) { return Vec2{uv[i].x * weight, uv[i].y * weight}; };
    const Vec2 a = at(0, (1 - u) * (1 - s)), b = at(1, u * (1 - s)), c = at(2, u * s), d = at(3, (1 - u) * s);
    return {a.x + b.x + c.x + d.x, a.y + b.y + c.y + d.y};
}

// The showing pixels of a piece of a texture, in the piece's 0..1 space (u right, s down); empty when none.
// Kept per texture and piece: textures are never changed once made, and their ids are never reused.
Rect inkOf(const Texture& texture, const Vec2 uv[4], Size size) {
    static std::map<std::tuple<std::uint64_t, float, float, float, float, float, float>, Rect> known;
    // Three corners settle the fourth, since the pieces are rectangles in the texture. Corner 1
    // tells a quarter turn or a flip from the plain piece.
    const auto key = std::make_tuple(texture.id(), uv[0].x, uv[0].y, uv[2].x, uv[2].y, uv[1].x, uv[1].y);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    // Sampled on a grid of at most 96 × 96 points of the drawn rectangle: enough to find letters' edges.
    const int cols = std::clamp(static_cast<int>(size.width), 1, 96);
    const int rows = std::clamp(static_cast<int>(size.height), 1, 96);
    // Starts outside 0..1 and inside out, so the first showing sample sets all four limits and a
    // piece with none leaves u1 below u0.
    float u0 = 2, u1 = -1, s0 = 2, s1 = -1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const float u = (c + 0.5f) / cols, s = (r + 0.5f) / rows;
            const Vec2 t = mixCorners(uv, u, s);
            if (texture.pixelAt(static_cast<int>(t.x), static_cast<int>(t.y)).a <= kClear) continue;
            // A sample stands for its whole cell, so the box grows by half a cell on each side:
            // with 10 columns, a hit in column 3 alone (u = 0.35) gives 0.3 to 0.4.
            u0 = std::min(u0, u - 0.5f / cols);
            u1 = std::max(u1, u + 0.5f / cols);
            s0 = std::min(s0, s - 0.5f / rows);
            s1 = std::max(s1, s + 0.5f / rows);
        }
    }
    const Rect ink = u1 < u0 ? Rect{} : Rect{u0, s0, u1 - u0, s1 - s0};
    known.emplace(key, ink);
    return ink;
}

class SurveyRenderer : public Renderer {
public:
    explicit SurveyRenderer(std::vector<DrawnPiece>& out) : out_(out) {}

    // Must come before the node's draw: start() stamps this node and order on each piece recorded
    // until the next call.
    void at(const Node* node, std::size_t order) {
        node_ = node;
        order_ = order;
    }

    Size outputPixels() const override { return {}; }
    void clear(Color4B) override {}
    void present() override {}
    void forgetTexture(std::uint64_t) override {}
    void strokeRect(const AffineTransform&, const Rect&, Color4B, float) override {}

    void drawTexture(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world, Size size,
                     Color4B tint, bool flipX, bool flipY) override {
        if (tint.a == 0 || size.width <= 0 || size.height <= 0) return;
        DrawnPiece piece = start(DrawnPiece::Kind::Picture, tint.a);
        piece.texture = &texture;
        piece.source = source;
        piece.size = size;
        piece.toNode = world.inverted();
        const float x0 = source.minX(), x1 = source.maxX(), y0 = source.minY(), y1 = source.maxY();
        // The same corner order and flips as Renderer::planCopy, but in texture pixels rather than
        // 0..1, because pixelAt takes pixels. A change to one belongs in the other too, or the
        // survey would no longer match the picture drawn.
        std::array<Vec2, 4> uv = rotated ? std::array<Vec2, 4>{Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}, Vec2{x0, y0}}
                                         : std::array<Vec2, 4>{Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
        if (flipX) uv = {uv[1], uv[0], uv[3], uv[2]};
        if (flipY) uv = {uv[3], uv[2], uv[1], uv[0]};
        std::copy(uv.begin(), uv.end(), piece.uv);
        piece.bounds = world.apply(Rect{0, 0, size.width, size.height});
        // For example, ink from s = 0.2 to 0.5 in a piece 100 high becomes y = 50 to 80 in the
        // node's space.
        const Rect ink = inkOf(texture, piece.uv, size);
        // Back from the piece's (u right, s down) space to the node's (y up), then to the world.
        piece.ink = ink.size.width <= 0 ? Rect{piece.bounds.origin, {}}
                                        : world.apply(Rect{ink.minX() * size.width, (1 - ink.maxY()) * size.height,
                                                           ink.size.width * size.width, ink.size.height * size.height});
        out_.push_back(std::move(piece));
    }

    void drawTexturedTriangles(Texture& texture, const TexturedVertex* vertices, int count,
                               const AffineTransform& world, Color4B tint) override {
        if (tint.a == 0 || count < 3) return;
        DrawnPiece piece = start(DrawnPiece::Kind::Picture, tint.a);
        piece.texture = &texture;
        piece.triangles = true;
        Rect box{world.apply(vertices[0].position), {}};
        for (int i = 1; i < count; ++i) box = box.unionWith(Rect{world.apply(vertices[i].position), {}});
        // No texture pixel is looked up for triangles, so the ink is the whole box around the
        // transformed vertices.
        piece.bounds = piece.ink = box;
        out_.push_back(std::move(piece));
    }

    void fillRect(const AffineTransform& world, const Rect& rect, Color4B color) override {
        // Faint fills are dropped here, while a picture with any tint alpha above 0 is recorded
        // and left for showsAt to judge.
        if (color.a <= kClear) return;
        DrawnPiece piece = start(DrawnPiece::Kind::Fill, color.a);
        piece.bounds = piece.ink = world.apply(rect);
        piece.triangles = true;
        out_.push_back(std::move(piece));
    }

private:
    // The node decides the kind last: whatever a Label or LabelAtlas draws counts as Text and
    // carries the node's string, whichever kind the caller passed.
    DrawnPiece start(DrawnPiece::Kind kind, std::uint8_t alpha) const {
        DrawnPiece piece;
        piece.kind = kind;
        piece.node = node_;
        piece.alpha = alpha;
        piece.order = order_;
        if (const auto* label = dynamic_cast<const Label*>(node_)) {
            piece.kind = DrawnPiece::Kind::Text;
            piece.text = label->string();
        } else if (const auto* numbers = dynamic_cast<const LabelAtlas*>(node_)) {
            piece.kind = DrawnPiece::Kind::Text;
            piece.text = numbers->string();
        }
        return piece;
    }

    std::vector<DrawnPiece>& out_;
    const Node* node_ = nullptr;
    std::size_t order_ = 0;
};

// The walk the director's drawing makes (Node::visit), with each node's own transform and opacity.
void walk(Node* node, SurveyRenderer& renderer, std::size_t& order) {
    // A hidden node takes its whole subtree with it and uses up no order number. A visible node
    // with zero opacity still takes a number, so the orders of the recorded pieces can have gaps.
    if (!node->isVisible()) return;
    const auto& children = node->children();
    std::size_t i = 0;
    // Relies on the children being sorted by z order, as it stops at the first one not below 0:
    // with -2, -1, 0, 3 the first two are drawn behind the node and the others after it.
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) walk(children[i], renderer, order);
    renderer.at(node, order++);
    if (node->displayedOpacity() > 0) {
        node->draw(renderer, node->nodeToWorldTransform(), {node->displayedOpacity(), node->displayedColor()});
    }
    for (; i < children.size(); ++i) walk(children[i], renderer, order);
}

}  // namespace

bool DrawnPiece::showsAt(Vec2 world) const {
    if (!bounds.containsPoint(world)) return false;
    // The piece's opacity and the pixel's alpha are each compared with kClear on their own; they
    // are not multiplied.
    if (alpha <= kClear) return false;
    if (triangles || !texture) return true;
    const Vec2 p = toNode.apply(world);
    // For a turned picture, bounds is the upright box around it, so a point in the box's corner
    // can still miss the rectangle itself.
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
    // Flips y, which grows up in node space but down in s. drawTexture records only positive
    // sizes, so neither division meets a zero.
    const Vec2 t = mixCorners(uv, p.x / size.width, 1 - p.y / size.height);
    return texture->pixelAt(static_cast<int>(t.x), static_cast<int>(t.y)).a > kClear;
}

std::vector<DrawnPiece> surveyDrawing(Node& root) {
    std::vector<DrawnPiece> pieces;
    SurveyRenderer renderer(pieces);
    std::size_t order = 0;
    walk(&root, renderer, order);
    return pieces;
}

}  // namespace engine
