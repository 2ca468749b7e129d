/*
 * Checks that text with characters the default font lacks gets another font, while text it covers
 * keeps the default.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media/font_cache.h"

namespace {

TEST(FontFallback, TextTheDefaultFontLacksIsDrawnInTheCjkFont) {
    if (!std::filesystem::exists(engine::FontCache::kFallbackFont)) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    auto& fonts = engine::FontCache::instance();
    EXPECT_EQ(fonts.fontFor("Tips : plain text", "", 24), fonts.font("", 24));
    EXPECT_NE(fonts.fontFor("小提示：无尽模式", "", 24), fonts.font("", 24));
    // A few missing characters move the whole string to the other font, its Latin part included.
    EXPECT_NE(fonts.fontFor("Tips: 无尽", "", 24), fonts.font("", 24));
    // Accents the default font has stay in it.
    EXPECT_EQ(fonts.fontFor("Café", "", 24), fonts.font("", 24));
    EXPECT_GT(fonts.measureLine("你好", "", 24).width, 0);
}

}  // namespace
