/*
 * Turns a JSON description into a tree of nodes headed by a UiPanel. loadText() parses the text,
 * LayoutBuilder walks the objects from the root down, and WidgetFields reads and checks the fields
 * of one object. Failures are graded: invalid text or an unsuitable root gives null, while a child
 * that cannot be built is skipped with its children. A widget gets its type's own fields first,
 * then the shared ones, then its children. The parsed JSON must outlive the build, because the
 * field readers only refer to it.
 */
#include "engine/media/ui_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/base/asset_source.h"
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/font_cache.h"
#include "engine/media/json_syntax.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/loading_bar.h"
#include "engine/media/picture_button.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kDefaultFontSize = 24;
// Far deeper than any hand-made layout. Building and drawing a tree recurses once per level, so a
// runaway nesting would overflow the stack.
constexpr int kDeepestWidget = 64;

// One widget's fields. A field that is present but unusable is logged with the file and the widget's
// path, and reads as absent, so the caller's default applies.
class WidgetFields {
public:
    // Keeps references to the source name and the JSON object, so both must outlive the reader;
    // the widget's path is its own copy.
    WidgetFields(const std::string& source, const Json& object, std::string where)
        : source_(source), object_(object), where_(std::move(where)) {}

    const std::string& where() const { return where_; }
    bool has(const char* key) const { return object_.contains(key); }
    // Asks for the type without logging, so a caller that accepts two forms of a field can pick
    // the right getter first.
    bool isNumber(const char* key) const {
        const Json* v = find(key);
        return v && v->is_number();
    }

    void complain(const char* key, const char* expected) const {
        log("UiLayout: %s: widget \"%s\": \"%s\" must be %s; using the default", source_.c_str(), where_.c_str(),
            key, expected);
    }

    // A number a float holds: the parser keeps doubles, and a larger one would not convert.
    static bool isFloat(const Json& v) {
        return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
    }

    // A whole number an int holds: the parser keeps 64 bits, and a larger one would wrap around.
    static bool isInt(const Json& v) {
        // The parser stores non-negative whole numbers as unsigned. They are tested first because
        // one above the signed 64-bit range would turn negative when read as signed. 3000000000 is
        // refused here, and 24.0 is refused below because it was parsed as a floating-point
        // number.
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
        return v.is_number_integer() && v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
    }

    // The getters share one pattern: an absent field gives nullopt silently, one of the wrong kind
    // gives nullopt with a log line. The caller cannot tell the two apart and needs no message of
    // its own for the second.
    std::optional<std::string> text(const char* key) const {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (!v->is_string()) return bad(key, "a text");
        return v->get<std::string>();
    }

    std::optional<float> number(const char* key) const {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (!isFloat(*v)) return bad(key, "a number");
        return v->get<float>();
    }

    // A font size the fonts can render: above 0 and at most FontCache::kLargestPointSize.
    float fontSize(const char* key) const {
        // A field of the wrong kind is logged by number() and becomes the default, which passes
        // the test below, so it is reported once. Only a number out of range, such as 0, reaches
        // the complaint here.
        const float size = number(key).value_or(kDefaultFontSize);
        if (size > 0 && size <= FontCache::kLargestPointSize) return size;
        static const std::string expected =
            "a positive number of at most " + std::to_string(FontCache::kLargestPointSize);
        complain(key, expected.c_str());
        return kDefaultFontSize;
    }

    std::optional<int> integer(const char* key) const {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (!isInt(*v)) return bad(key, "a whole number");
        return v->get<int>();
    }

    std::optional<bool> flag(const char* key) const {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (!v->is_boolean()) return bad(key, "true or false");
        return v->get<bool>();
    }

    std::optional<Vec2> pair(const char* key) const {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        if (!v->is_array() || v->size() != 2 || !isFloat((*v)[0]) || !isFloat((*v)[1])) {
            return bad(key, "[x, y] (two numbers)");
        }
        return Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
    }

    // pair() has already logged a malformed value, so only the range is reported here. Zero is
    // allowed. The message spells the limit out and must be changed together with kLargestSide.
    std::optional<Size> size(const char* key) const {
        const std::optional<Vec2> p = pair(key);
        if (!p) return std::nullopt;
        if (!(p->x >= 0 && p->y >= 0 && p->x <= UiLayout::kLargestSide && p->y <= UiLayout::kLargestSide)) {
            return bad(key, "[width, height] of numbers from 0 to 4096");
        }
        return Size{p->x, p->y};
    }

    // [r, g, b] or [r, g, b, a], each 0..255.
    std::optional<Color4B> color(const char* key) const {
        const Json* v = find(key);
        if (!v) return std::nullopt;
        // The integer test comes first because get<int>() throws on a text or a list.
        const auto channel = [](const Json& c) { return isInt(c) && c.get<int>() >= 0 && c.get<int>() <= 255; };
        if (!v->is_array() || (v->size() != 3 && v->size() != 4)) return bad(key, "[r, g, b] or [r, g, b, a]");
        for (const Json& c : *v) {
            if (!channel(c)) return bad(key, "[r, g, b] or [r, g, b, a] of whole numbers 0..255");
        }
        // Runs only after the checks above, so the index exists and the narrowing to 8 bits loses
        // nothing. [255, 128, 0] gets the alpha 255.
        const auto at = [v](std::size_t i) { return static_cast<std::uint8_t>((*v)[i].get<int>()); };
        return Color4B{at(0), at(1), at(2), v->size() == 4 ? at(3) : std::uint8_t{255}};
    }

private:
    const Json* find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // Returns nullopt_t, which converts to an optional of any type, so each getter can log and
    // leave in one statement.
    std::nullopt_t bad(const char* key, const char* expected) const {
        complain(key, expected);
        return std::nullopt;
    }

    const std::string& source_;
    const Json& object_;
    std::string where_;
};

// "line 3, column 7 (near \"}\")" for the first error in `text`.
std::string describeSyntaxError(const std::string& text) {
    // loadText() parses without exceptions and so gets no position; the text is scanned a second
    // time to find it. The fallback covers a text the parser refused but this scan accepts.
    const auto error = findJsonSyntaxError(text);
    if (!error) return "an unknown place";
    return "line " + std::to_string(error->line) + ", column " + std::to_string(error->column) + " (near \"" +
           error->nearToken + "\")";
}

// Builds the tree of one layout. It holds only a reference to the source name used in log lines,
// so it must not outlive that string.
class LayoutBuilder {
public:
    explicit LayoutBuilder(const std::string& source) : source_(source) {}

    // Null is returned only for a root that is not an object or names another type. A missing
    // "type", or one that is not a text, counts as "panel".
    UiPanel* buildRoot(const Json& root) {
        if (!root.is_object()) {
            log("UiLayout: %s: the file must hold one JSON object, the root panel; not loaded", source_.c_str());
            return nullptr;
        }
        const WidgetFields fields(source_, root, labelOf(root, "root"));
        const std::string type = fields.text("type").value_or("panel");
        if (type != "panel") {
            log("UiLayout: %s: the root widget must be a panel, not \"%s\"; not loaded", source_.c_str(), type.c_str());
            return nullptr;
        }
        UiPanel* panel = UiPanel::create();
        setUpPanel(panel, fields);
        applyCommon(panel, fields);
        // The root's path starts the path of each widget below it, so log lines read like
        // "root/menu/#7".
        addChildren(panel, root, fields.where(), 1);
        return panel;
    }

private:
    // How a widget is named in log lines: its name, else its tag, else its place among its siblings.
    static std::string labelOf(const Json& object, const std::string& fallback) {
        // Also called for children that are not objects: find() then returns end(), and the
        // fallback is used. An empty name counts as none.
        if (auto it = object.find("name"); it != object.end() && it->is_string() && !it->get<std::string>().empty()) {
            return it->get<std::string>();
        }
        if (auto it = object.find("tag"); it != object.end() && WidgetFields::isInt(*it)) {
            return "#" + std::to_string(it->get<int>());
        }
        return fallback;
    }

    // `depth` is the level of the children: 1 under the root.
    void addChildren(Node* parent, const Json& object, const std::string& where, int depth) {
        auto it = object.find("children");
        if (it == object.end()) return;
        if (!it->is_array()) {
            log("UiLayout: %s: widget \"%s\": \"children\" must be a list; no children added", source_.c_str(),
                where.c_str());
            return;
        }
        // Children on level 64 are still built, and the children of those, on level 65, are not.
        // An empty list at that depth is passed over without a log line.
        if (depth > kDeepestWidget && !it->empty()) {
            log("UiLayout: %s: widget \"%s\": widgets nest at most %d levels deep; its children are skipped",
                source_.c_str(), where.c_str(), kDeepestWidget);
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& child = (*it)[i];
            // Worked out before the type check, so that even an entry that is not an object can be
            // named by its index, such as "root/[2]".
            const std::string childWhere = where + "/" + labelOf(child, "[" + std::to_string(i) + "]");
            if (!child.is_object()) {
                log("UiLayout: %s: widget \"%s\" is not a JSON object; skipped", source_.c_str(), childWhere.c_str());
                continue;
            }
            const WidgetFields fields(source_, child, childWhere);
            Node* node = build(child, fields, depth);
            if (!node) continue;
            // The child is attached after its own subtree is complete. Without "z" it gets the
            // order 0.
            parent->addChild(node, fields.integer("z").value_or(0));
        }
    }

    // Returns null for a missing or unknown type, before any children are looked at, which is why
    // the whole subtree is dropped. A new type needs a branch here and a maker that returns a
    // node, since the result is used below without a null test.
    Node* build(const Json& object, const WidgetFields& fields, int depth) {
        const std::optional<std::string> type = fields.text("type");
        Node* node = nullptr;
        if (!type) {
            log("UiLayout: %s: widget \"%s\" has no \"type\"; skipped with its children", source_.c_str(),
                fields.where().c_str());
            return nullptr;
        }
        if (*type == "panel") {
            UiPanel* panel = UiPanel::create();
            setUpPanel(panel, fields);
            node = panel;
        } else if (*type == "button") {
            node = makeButton(fields);
        } else if (*type == "image") {
            node = makeImage(fields);
        } else if (*type == "loadingBar") {
            node = makeLoadingBar(fields);
        } else if (*type == "text") {
            node = makeText(fields);
        } else if (*type == "numberLabel") {
            node = makeNumberLabel(fields);
        } else if (*type == "armature") {
            node = makeArmature(fields);
        } else {
            log("UiLayout: %s: widget \"%s\" has the unknown type \"%s\"; skipped with its children", source_.c_str(),
                fields.where().c_str(), type->c_str());
            return nullptr;
        }
        // Runs after the maker, so a shared field such as "anchor" overrides what the maker set.
        applyCommon(node, fields);
        addChildren(node, object, fields.where(), depth + 1);
        return node;
    }

    // Serves the root and nested panels alike. The colour is handed over as an optional, so a
    // panel without a usable one passes none. "touchEnabled" can only switch touch on; false
    // leaves the panel as it was created.
    static void setUpPanel(UiPanel* panel, const WidgetFields& fields) {
        if (auto size = fields.size("size")) panel->setContentSize(*size);
        panel->setBackgroundColor(fields.color("color"));
        if (auto picture = fields.text("picture")) panel->setBackgroundPicture(*picture);
        if (fields.flag("touchEnabled").value_or(false)) panel->setTouchEnabled(true);
    }

    // A button without a normal picture is logged but still made, so its name, tag and children
    // stay available.
    static Node* makeButton(const WidgetFields& fields) {
        const std::string normal = fields.text("picture").value_or("");
        if (normal.empty()) {
            fields.complain("picture", "the normal look's picture");
        }
        Button* button = createPictureButton(normal, fields.text("pressed").value_or(""),
                                             fields.text("disabled").value_or(""));
        // Must come before the title, which is centred by the content size at that moment: 200 x
        // 80 puts it at (100, 40). A size set later would leave the title off centre.
        if (auto size = fields.size("size")) button->setContentSize(*size);
        if (auto enabled = fields.flag("enabled")) button->setEnabled(*enabled);
        // "titleSize" and "titleColor" are read only when there is a title, so mistakes in them
        // are not logged otherwise.
        if (auto title = fields.text("title"); title && !title->empty()) {
            Label* label = Label::createWithTTF(*title, "", fields.fontSize("titleSize"));
            if (auto color = fields.color("titleColor")) label->setTextColor(*color);
            const Size size = button->contentSize();
            label->setPosition(size.width / 2, size.height / 2);
            button->addChild(label, 1);
        }
        return button;
    }

    static Node* makeImage(const WidgetFields& fields) {
        Sprite* sprite = nullptr;
        // "frame" wins, and "picture" is then not read. A "frame" that is not a text reads as
        // absent, and "picture" is tried. With neither, an empty sprite is kept so the widget
        // still has its place and children.
        if (auto frame = fields.text("frame")) {
            sprite = Sprite::createWithSpriteFrameName(*frame);
        } else if (auto picture = fields.text("picture")) {
            sprite = Sprite::create(*picture);
        } else {
            fields.complain("picture", "a picture file (or \"frame\" a sprite frame name)");
            sprite = Sprite::create();
        }
        if (auto size = fields.size("size")) sprite->setContentSize(*size);
        if (auto flip = fields.flag("flipX")) sprite->setFlippedX(*flip);
        return sprite;
    }

    static Node* makeLoadingBar(const WidgetFields& fields) {
        // The bar starts at 100 percent and stays there unless "percent" is usable.
        LoadingBar* bar = LoadingBar::create(fields.text("picture").value_or(""), 100);
        // Tests for presence rather than for a usable value: text() has already logged a "picture"
        // of the wrong kind, and a second line would repeat it.
        if (!fields.has("picture")) fields.complain("picture", "the bar's picture");
        if (auto percent = fields.number("percent")) bar->setPercent(*percent);
        if (auto direction = fields.text("direction")) {
            // "left" is accepted without a call, so the bar keeps the direction it was created
            // with; the test below only stops it from being reported as a mistake.
            if (*direction == "right") {
                bar->setDirection(LoadingBarDirection::Right);
            } else if (*direction != "left") {
                fields.complain("direction", "\"left\" or \"right\"");
            }
        }
        if (auto size = fields.size("size")) bar->setContentSize(*size);
        return bar;
    }

    static Node* makeText(const WidgetFields& fields) {
        // Settled before the label is made, because the alignment is an argument of its creation.
        // An unknown word is logged and leaves Left.
        TextHAlignment align = TextHAlignment::Left;
        if (auto a = fields.text("align")) {
            if (*a == "center") {
                align = TextHAlignment::Center;
            } else if (*a == "right") {
                align = TextHAlignment::Right;
            } else if (*a != "left") {
                fields.complain("align", "\"left\", \"center\" or \"right\"");
            }
        }
        // Without "size" the label gets Size{}, the same as when the value was refused.
        Label* label = Label::createWithTTF(fields.text("text").value_or(""), fields.text("font").value_or(""),
                                            fields.fontSize("fontSize"),
                                            fields.size("size").value_or(Size{}), align);
        if (auto color = fields.color("color")) label->setTextColor(*color);
        return label;
    }

    static Node* makeNumberLabel(const WidgetFields& fields) {
        const std::string picture = fields.text("picture").value_or("");
        if (picture.empty()) fields.complain("picture", "the character-map picture");
        // The character that the first cell shows. The code is read as unsigned so that a byte
        // above 127 does not become negative.
        int startChar = '0';
        if (auto start = fields.text("startChar")) {
            // Counts bytes, so a character that takes two or more in UTF-8, such as an accented
            // letter, is refused.
            if (start->size() == 1) {
                startChar = static_cast<unsigned char>((*start)[0]);
            } else {
                fields.complain("startChar", "one character");
            }
        }
        // The texture is needed here for its pixel size. A picture 200 x 30 gives cells of 20 x
        // 30; the division drops the rest, so a width of 205 gives 20 as well.
        Texture* charMap = TextureCache::instance().addImage(picture);
        // Without cells given, the picture is read as the ten digits side by side.
        int cellWidth = charMap->pixelsWide() / 10;
        int cellHeight = charMap->pixelsHigh();
        if (auto cell = fields.size("cell")) {
            // size() lets 0 through, which is no usable cell. Testing before the conversion is
            // enough, as truncation cannot take a value of at least 1 below 1: 16.7 becomes 16.
            if (cell->width >= 1 && cell->height >= 1) {
                cellWidth = static_cast<int>(cell->width);
                cellHeight = static_cast<int>(cell->height);
            } else {
                fields.complain("cell", "[width, height] of at least one pixel each");
            }
        }
        LabelAtlas* label = LabelAtlas::create(fields.text("text").value_or(""), charMap, cellWidth, cellHeight, startChar);
        // Set before applyCommon() runs, so an "anchor" in the layout still replaces it.
        label->setAnchorPoint({0.5f, 0.5f});
        return label;
    }

    Node* makeArmature(const WidgetFields& fields) {
        const std::string name = fields.text("armature").value_or("");
        Armature* armature = name.empty() ? nullptr : Armature::create(name);
        if (!armature) {
            log("UiLayout: %s: widget \"%s\": no armature \"%s\"; kept as an empty node", source_.c_str(),
                fields.where().c_str(), name.c_str());
            // An empty node keeps the widget's name, position and children, so the rest of the
            // layout is built as if the armature were there.
            return Node::create();
        }
        if (auto movement = fields.text("play")) {
            // Three cases: true passes 1, false passes 0, and an absent or unusable flag leaves
            // looping to the movement's own data. Without "play" the flag is not read.
            const std::optional<bool> loop = fields.flag("loop");
            armature->play(*movement, loop ? (*loop ? 1 : 0) : Armature::kLoopAsAuthored);
        }
        return armature;
    }

    // Sets only what the layout gives, so an absent or refused field leaves the value the maker or
    // the node's creation chose.
    static void applyCommon(Node* node, const WidgetFields& fields) {
        if (auto name = fields.text("name")) node->setName(*name);
        if (auto tag = fields.integer("tag")) node->setTag(*tag);
        if (auto anchor = fields.pair("anchor")) node->setAnchorPoint(*anchor);
        if (auto position = fields.pair("position")) node->setPosition(*position);
        // Measured on the absolute value, so negative scales pass. Both messages below spell the
        // limit out and must follow kMostScale.
        const auto usable = [](float scale) { return std::fabs(scale) <= UiLayout::kMostScale; };
        // "scale" may be one number or a pair. The kind is tested first, since asking pair() about
        // a plain number would log a mistake. Anything else that is not a number goes to pair()
        // and is reported there.
        if (fields.isNumber("scale")) {
            if (auto scale = fields.number("scale")) {
                if (usable(*scale)) {
                    node->setScale(*scale);
                } else {
                    fields.complain("scale", "a number from -8 to 8");
                }
            }
        } else if (auto s = fields.pair("scale")) {
            if (usable(s->x) && usable(s->y)) {
                node->setScale(s->x, s->y);
            } else {
                fields.complain("scale", "[x, y] of numbers from -8 to 8");
            }
        }
        if (auto visible = fields.flag("visible")) node->setVisible(*visible);
        if (auto opacity = fields.integer("opacity")) {
            // Checked before the narrowing, where 256 would wrap to 0 and hide the node.
            if (*opacity >= 0 && *opacity <= 255) {
                node->setOpacity(static_cast<std::uint8_t>(*opacity));
            } else {
                fields.complain("opacity", "a whole number 0..255");
            }
        }
    }

    const std::string& source_;
};

}  // namespace

UiPanel* UiLayout::load(const std::string& path) {
    const std::optional<std::string> text = assets().readAll(path);
    if (!text) {
        log("UiLayout: cannot read the layout %s; not loaded", path.c_str());
        return nullptr;
    }
    // The path is passed on as the source name, so log lines about the content point to the file.
    return loadText(*text, path);
}

UiPanel* UiLayout::loadText(const std::string& json, const std::string& source) {
    // The arguments ask for no callback and no exceptions, so a syntax error comes back as a
    // discarded value. The result stays in this local until buildRoot() returns, because the field
    // readers point into it.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        log("UiLayout: %s is not valid JSON at %s; not loaded", source.c_str(),
            describeSyntaxError(json).c_str());
        return nullptr;
    }
    return LayoutBuilder(source).buildRoot(root);
}

}  // namespace engine
