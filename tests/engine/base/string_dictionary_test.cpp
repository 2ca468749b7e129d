/*
 * Checks how property-list text turns into pairs of key and text, first with well-formed input and
 * then with a table of damaged ones. Both tests go through fromText, whose second argument is the
 * name that appears in logged positions such as t.xml:1:0:.
 */
#include "engine/base/string_dictionary.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace {

using engine::StringDictionary;

TEST(StringDictionary, ReadsPairsAndDecodesEntitiesAndCharacterReferences) {
    const auto d = StringDictionary::fromText(
        "<?xml version=\"1.0\"?>\n<!-- tips -->\n<plist><dict>\n"
        "  <key>a</key><string>Tom &amp; Jerry &lt;3 &quot;x&quot; &apos;y&apos;</string>\n"
        "  <!-- between -->\n  <key>b</key><string>&#20320;&#x597D;</string>\n"
        "  <key>empty</key><string/>\n</dict></plist>",
        "t.xml");
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.text("a"), "Tom & Jerry <3 \"x\" 'y'");
    EXPECT_EQ(d.text("b"), "你好");
    // An empty element still counts as an entry, with empty text; only a key that was never there
    // gives no value.
    EXPECT_EQ(d.text("empty"), "");
    EXPECT_FALSE(d.text("missing").has_value());
}

TEST(StringDictionary, DamageKeepsTheEntriesBeforeItAndSaysWhere) {
    struct Case {
        const char* name;
        const char* text;
        // Entries left after the damage, which may also come from behind it: in "stray element"
        // the one entry is b, after the integer. Text that is not UTF-8 costs its own entry, so a
        // goes and b stays, and "overlong form" ends with 0.
        std::size_t kept;
        const char* logged;
    };
    const Case cases[] = {
        {"no dict", "<plist></plist>", 0, "has no <dict>"},
        {"cut off", "<dict><key>a</key><string>1</string><key>b</key><string>2", 1, "t.xml:1:0:"},
        {"key without text", "<dict><key>a</key><string>1</string><key>b</key></dict>", 1, "has no <string>"},
        {"bad reference", "<dict><key>a</key><string>&#0;</string><key>b</key><string>2</string></dict>", 1,
         "bad character reference"},
        {"stray element", "<dict><integer>3</integer><key>b</key><string>2</string></dict>", 1, "where a <key> belongs"},
        {"text not UTF-8", "<dict><key>a</key><string>\xff\xfe tip</string><key>b</key><string>2</string></dict>", 1,
         "t.xml:1:0: the text of key \"a\" is not UTF-8"},
        {"overlong form", "<dict><key>a</key><string>\xc0\xaf</string></dict>", 0, "is not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the text is read, so a message from an earlier case
        // cannot satisfy a later one.
        engine::LogCapture log;
        EXPECT_EQ(StringDictionary::fromText(c.text, "t.xml").size(), c.kept);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

}  // namespace
