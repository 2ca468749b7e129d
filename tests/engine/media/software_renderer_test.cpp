// The engine's software blitter draws what SDL's software renderer draws, pixel for pixel within two
// steps of rounding per channel: upright, stretched, mirrored and turned copies, pieces of pictures,
// tints and opacity, fills, triangles, and everything cut by the target's edges. And it draws the same
// pixels on any number of threads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/media/progress_timer.h"
#include "engine/media/sdl_renderer.h"
#include "engine/media/software_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/node.h"
#include "tests/engine/media/render_fixture.h"

namespace {

using engine::Color4B;

// The sweep below casts 0, 1 and 2 to this type, so a new look has to be counted in its next(3) as
// well.
enum class Look { Opaque, SeeThrough, Framed };

// Every pixel its own colour, so a pixel taken from the wrong place shows. SeeThrough mixes clear,
// opaque and partly clear pixels; Framed is opaque inside a clear margin of three pixels.
engine::Texture* numberedPicture(int w, int h, Look look) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = row + x * 4;
            // Red wraps after 36 columns (37 * 7 = 259 is stored as 3) and green after 51 rows,
            // while blue follows x + y. Together they tell neighbouring pixels apart and far ones
            // too.
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = static_cast<std::uint8_t>(40 + (x + y) % 200);
            const bool margin = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            // For SeeThrough the tests run in this order: (0, 0) is clear because the sum divides
            // by 5, (1, 0) is opaque because the product is 0, and (1, 1) gets 30 + 11 = 41. From
            // x = 21 the last formula wraps, 261 becoming 5, so low alphas turn up on the right as
            // well.
            p[3] = look == Look::Opaque                  ? 255
                   : look == Look::Framed                ? (margin ? 0 : 255)
                   : (x + y) % 5 == 0                    ? 0
                   : (x * y) % 3 == 0                    ? 255
                                                         : static_cast<std::uint8_t>(30 + x * 11);
        }
    }
    return engine::Texture::createWithSurface(s, "numbered");
}

struct Difference {
    int beyondTwoSteps = 0;   // pixels with a colour channel off by more than 2
    int notOpaque = 0;        // pixels of ours whose alpha is not full (the target starts opaque)
    std::string first;
};

// Built on the plain engine fixture, because each comparison makes its own pair of renderers in a
// size of its own.
class SoftwareRendererTest : public vktest::EngineFixture {
protected:
    static constexpr int kW = 160, kH = 120;

    // Draws one tree with both renderers and counts the pixels where they disagree. The tree is
    // visited twice, so a scene must draw the same on a second visit.
    Difference compare(engine::Node* root, int threads = 1) {
        auto reference = engine::SdlRenderer::createOffscreen(kW, kH);
        auto ours = engine::SoftwareRenderer::create(kW, kH, threads);
        // The two owners have different pointer types, and a braced list needs one common type,
        // hence the casts to the base.
        for (engine::Renderer* r : {static_cast<engine::Renderer*>(reference.get()), static_cast<engine::Renderer*>(ours.get())}) {
            // An opaque background that is not black lets clear and partly clear pixels show
            // whether they were blended with what lies beneath.
            r->clear({10, 20, 30, 255});
            root->visit(*r, engine::AffineTransform::identity(), engine::DrawState{});
            r->present();
        }
        Difference d;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const Color4B a = reference->readPixel(x, y), b = ours->readPixel(x, y);
                // Alpha is counted apart, since colourNear looks at red, green and blue only.
                if (b.a != 255) ++d.notOpaque;
                if (vktest::colourNear(b, a)) continue;
                // The count is tested before it goes up, so only the first mismatch in row order
                // is described.
                if (d.beyondTwoSteps++ == 0)
                    d.first = "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                              vktest::colourNear(b, a).message();
            }
        }
        return d;
    }

    // Uses EXPECT, not ASSERT, so both counts are reported and a loop over cases goes on to the
    // next one.
    static void expectSame(const Difference& d, const std::string& what) {
        EXPECT_EQ(d.beyondTwoSteps, 0) << what << ", first " << d.first;
        EXPECT_EQ(d.notOpaque, 0) << what;
    }
};

// The scene is a function, so its nodes are built when the case is run and not while the table is
// filled.
struct Case {
    const char* what;
    std::function<engine::Node*()> scene;
};

engine::Sprite* sprite(Look look, int w, int h, float x, float y) {
    engine::Sprite* s = engine::Sprite::createWithTexture(numberedPicture(w, h, look));
    s->setPosition(x, y);
    return s;
}

// Lets a table entry build and change a node in a single expression. The result is a plain Node
// pointer, which is why entries that flip cast back to Sprite.
template <typename Change>
engine::Node* with(engine::Node* node, Change change) {
    change(node);
    return node;
}

TEST_F(SoftwareRendererTest, DrawsWhatSdlDraws) {
    using engine::Node;
    using engine::Sprite;
    const Case cases[] = {
        {"upright", [] { return sprite(Look::SeeThrough, 40, 30, 60.3f, 50.7f); }},
        {"upright opaque", [] { return sprite(Look::Opaque, 40, 30, 60, 50); }},
        {"stretched", [] { return with(sprite(Look::SeeThrough, 17, 23, 70, 60), [](Node* n) { n->setScale(2.37f, 1.41f); }); }},
        {"shrunk", [] { return with(sprite(Look::Opaque, 50, 40, 70, 60), [](Node* n) { n->setScale(0.43f, 0.61f); }); }},
        {"mirrored", [] { return with(sprite(Look::SeeThrough, 33, 21, 80, 60), [](Node* n) { n->setScale(-1.3f, 1); }); }},
        {"upside down", [] { return with(sprite(Look::Opaque, 33, 21, 80, 60), [](Node* n) { n->setScale(1, -0.8f); }); }},
        {"flipped", [] {
             return with(sprite(Look::SeeThrough, 25, 31, 80, 60), [](Node* n) {
                 static_cast<Sprite*>(n)->setFlippedX(true);
                 static_cast<Sprite*>(n)->setFlippedY(true);
             });
         }},
        {"turned", [] { return with(sprite(Look::SeeThrough, 41, 27, 80, 60), [](Node* n) { n->setRotation(33.3f); }); }},
        {"turned and stretched", [] {
             return with(sprite(Look::Framed, 19, 37, 80, 60), [](Node* n) { n->setRotation(-118.6f), n->setScale(1.7f, 2.2f); });
         }},
        {"turned and mirrored", [] {
             return with(sprite(Look::SeeThrough, 30, 22, 80, 60), [](Node* n) { n->setRotation(251.2f), n->setScale(-0.9f, 1.4f); });
         }},
        {"a quarter turn", [] { return with(sprite(Look::SeeThrough, 31, 20, 80, 60), [](Node* n) { n->setRotation(90); }); }},
        {"a half turn, flipped", [] {
             return with(sprite(Look::SeeThrough, 31, 20, 80, 60), [](Node* n) {
                 n->setRotation(180);
                 static_cast<Sprite*>(n)->setFlippedY(true);
             });
         }},
        {"three quarter turns", [] { return with(sprite(Look::Opaque, 30, 21, 80, 60), [](Node* n) { n->setRotation(270); }); }},
        {"tinted", [] {
             return with(sprite(Look::SeeThrough, 40, 30, 60, 50), [](Node* n) { n->setColor({255, 90, 20}); });
         }},
        {"faded and tinted, turned", [] {
             return with(sprite(Look::Opaque, 40, 30, 60, 50), [](Node* n) {
                 n->setOpacity(140), n->setColor({30, 200, 255}), n->setRotation(12);
             });
         }},
        {"cut by every edge", [] {
             // The copy is 60 * 3.1 = 186 wide and 50 * 2.7 = 135 high. Centred on (80, 60) it
             // runs from -13 to 173 and from -7.5 to 127.5, past all four edges of the 160 by 120
             // target.
             return with(sprite(Look::SeeThrough, 60, 50, 80, 60), [](Node* n) { n->setScale(3.1f, 2.7f); });
         }},
        {"turned across an edge", [] {
             return with(sprite(Look::Framed, 60, 50, 2, 118), [](Node* n) { n->setRotation(71); });
         }},
        {"a piece of a picture", [] {
             // The piece ends at x = 43 and y = 29, well inside the 64 by 48 picture, so a sample
             // taken one pixel too far picks up a neighbour's colour and shows as a difference.
             Sprite* s = Sprite::createWithTexture(numberedPicture(64, 48, Look::SeeThrough), {13, 9, 30, 20});
             s->setPosition(70, 50);
             s->setRotation(20);
             return static_cast<Node*>(s);
         }},
        {"sheared: a turned parent over a child stretched one way", [] {
             Node* parent = Node::create();
             parent->setPosition(70, 40);
             parent->setRotation(35);
             parent->addChild(with(sprite(Look::SeeThrough, 30, 24, 10, 10), [](Node* n) { n->setScale(2.1f, 0.7f); }));
             return parent;
         }},
        {"radial progress", [] {
             auto* timer = engine::ProgressTimer::create(engine::Sprite::createWithTexture(numberedPicture(50, 40, Look::Opaque)));
             timer->setPercentage(63);
             timer->setPosition(80, 60);
             return static_cast<Node*>(timer);
         }},
        {"fills", [] {
             Node* root = Node::create();
             // Fractional sizes and positions put the edges between pixels, so both renderers must
             // round them alike. The second and third fills are partly clear and test blending
             // without a texture.
             root->addChild(engine::ColorLayer::create({200, 40, 10, 255}, {50.6f, 30.3f}));
             root->addChild(with(engine::ColorLayer::create({0, 90, 250, 120}, {70, 40}), [](Node* n) { n->setPosition(30.5f, 20.2f); }));
             root->addChild(with(engine::ColorLayer::create({90, 250, 0, 200}, {40, 40}), [](Node* n) {
                 n->setPosition(100, 50), n->setRotation(30);
             }));
             return root;
         }},
        {"a full opaque picture over earlier ones", [] {
             Node* root = Node::create();
             root->addChild(sprite(Look::SeeThrough, 40, 30, 60, 50));
             // Covers the whole target with opaque pixels. The copy before it must leave no trace,
             // and the one after it must still appear on top.
             root->addChild(sprite(Look::Opaque, kW, kH, kW / 2.0f, kH / 2.0f));
             root->addChild(sprite(Look::SeeThrough, 20, 20, 30, 30));
             return root;
         }},
    };
    for (const Case& c : cases) expectSame(compare(c.scene()), c.what);
}

// Positions, sizes, scales, turns, flips, opacity and colour drawn from a fixed sequence: the cases
// above cannot name every rounding a turn or a stretch meets.
TEST_F(SoftwareRendererTest, DrawsWhatSdlDrawsForASweepOfCopies) {
    // A fixed start makes a run of the same build repeat the same cases, so the number in a
    // failure message leads back to the same sprite.
    unsigned seed = 12345;
    const auto next = [&seed](int n) {
        // Unsigned arithmetic wraps by definition, so the overflow is harmless. The first step
        // gives 3554416254; shifted right by 8 that is 13884438, and next(3) returns 0, the Opaque
        // look.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    for (int i = 0; i < 300; ++i) {
        const Look look = static_cast<Look>(next(3));
        // Sizes run from 5 to 64 by 5 to 54 and positions from -5 to just under 165 by 125, so
        // some copies hang over an edge of the target.
        engine::Sprite* s = sprite(look, 5 + next(60), 5 + next(50), next(1700) / 10.f - 5, next(1300) / 10.f - 5);
        const int kind = next(4);
        // Kind 0 keeps the size, 1 stretches x only, 2 stretches both ways and 3 also turns.
        // Scales run from -100 / 70, about -1.43, to 199 / 70, about 2.84, so mirrored copies and
        // a scale of zero are possible.
        if (kind >= 1) s->setScaleX(static_cast<float>(next(300) - 100) / 70.f);
        if (kind >= 2) s->setScaleY(static_cast<float>(next(300) - 100) / 70.f);
        // For kind 3 the second next is not called, so how many numbers a case uses depends on its
        // values. Adding or removing a call here changes the cases that follow.
        if (kind == 3 || next(3) == 0) s->setRotation(static_cast<float>(next(3600)) / 10.f);
        if (next(3) == 0) s->setOpacity(static_cast<std::uint8_t>(next(256)));
        if (next(3) == 0) s->setColor({static_cast<std::uint8_t>(next(256)), static_cast<std::uint8_t>(next(256)), 200});
        s->setFlippedX(next(4) == 0);
        s->setFlippedY(next(4) == 0);
        const std::string what = "case " + std::to_string(i);
        expectSame(compare(s), what);
        // One failing case is enough; without this a single fault could be reported up to 300
        // times.
        if (HasFailure()) break;
    }
}

// The one-thread picture is the reference, and the others must match it byte for byte, without the
// tolerance allowed against SDL.
TEST_F(SoftwareRendererTest, AnyNumberOfThreadsDrawsTheSamePixels) {
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < 40; ++i) {
        // The copies overlap and are partly clear, so the order in which they are blended changes
        // the result. The last one is centred at (159.9, 128.7), beyond the lower end of the
        // target's 120 rows.
        engine::Sprite* s = sprite(i % 2 ? Look::SeeThrough : Look::Framed, 20 + i, 15 + i % 7, i * 4.1f, i * 3.3f);
        s->setRotation(i * 17.f);
        // The largest value is 120 + 39 * 3 = 237, which still fits in a byte.
        s->setOpacity(static_cast<std::uint8_t>(120 + i * 3));
        root->addChild(s);
    }
    const auto pixels = [root](int threads) {
        auto r = engine::SoftwareRenderer::create(kW, kH, threads);
        r->clear({0, 0, 0, 255});
        root->visit(*r, engine::AffineTransform::identity(), engine::DrawState{});
        const SDL_Surface& p = r->picture();
        // Copies the raw rows, alpha included, because the renderer dies when the lambda returns.
        // The length is passed explicitly, so zero bytes do not end the string.
        return std::string(static_cast<const char*>(p.pixels), static_cast<std::size_t>(p.pitch * p.h));
    };
    const std::string one = pixels(1);
    for (int threads : {2, 3, 8}) EXPECT_EQ(pixels(threads), one) << threads << " threads";
}

}  // namespace
