// What a text hands the backend, and when a cached rendering of it goes stale.
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiRig.h"

namespace engine {
namespace {

using test::ExpectRect;

// The rig is a base class, so its canvas is built before the members below, whose initialisers
// already place an element on it.
class TextTest : public ::testing::Test, protected test::UiRig {
  protected:
    TextTest() { text.SetText("00:30"); }

    // Pinned to the top-left corner, 100 x 20 reference pixels become the screen rectangle (0, 0,
    // 200, 40).
    RectTransform& rect = AddElement("time", {0.0f, 1.0f}, {100.0f, 20.0f});
    Text& text = rect.Object().AddComponent<Text>();
};

// Applies each change twice. The first must move the revision, or a cached rendering would stay on
// screen out of date; the second sets the same value and must not, or the text would be rendered
// again for nothing.
TEST_F(TextTest, EveryVisibleChangeMovesTheRevision) {
    // The changes pile up on one text, so each entry has to differ from the value in force when
    // its turn comes.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"string", [&] { text.SetText("00:29"); }},
        {"font size", [&] { text.SetFontSize(30); }},
        {"bold", [&] { text.SetBold(true); }},
        {"alignment", [&] { text.SetAlignment(TextAlignment::Right); }},
        {"colour", [&] { text.SetColor(Color::Red()); }},
        {"alpha", [&] { text.SetAlpha(0.5f); }},
    };
    for (const auto& [name, change] : changes) {
        const uint64_t before = text.Revision();
        change();
        EXPECT_NE(text.Revision(), before) << name;
        const uint64_t after = text.Revision();
        change();
        EXPECT_EQ(text.Revision(), after) << name << " set again to the same value";
    }
}

TEST_F(TextTest, DrawsScaledIntoItsScreenRectangle) {
    text.SetFontSize(20);
    text.SetBold(true);
    text.SetAlignment(TextAlignment::Center);
    const auto item = text.Draw();
    ASSERT_TRUE(item.has_value());
    const auto& draw = std::get<TextDraw>(*item);
    EXPECT_EQ(draw.text, "00:30");
    // Font size 20 times the canvas scale of 2.
    EXPECT_FLOAT_EQ(draw.pixelFontSize, 40.0f);
    EXPECT_TRUE(draw.bold);
    EXPECT_EQ(draw.alignment, TextAlignment::Center);
    ExpectRect(draw.rect, {0.0f, 0.0f, 200.0f, 40.0f});
    // Source and revision together tell which text was drawn and in which state, which is what a
    // cache needs to compare.
    EXPECT_EQ(draw.source, &text);
    EXPECT_EQ(draw.revision, text.Revision());
}

/// Sets the size scale of every text for one test, and puts back 1.
struct ScopedTextSizeScale {
    // The scale is shared by all texts. Resetting it in the destructor keeps it from leaking into
    // later tests, even when an assertion leaves the test early.
    explicit ScopedTextSizeScale(float scale) { Text::SetSizeScale(scale); }
    ~ScopedTextSizeScale() { Text::SetSizeScale(1.0f); }
    // A copy would put the scale back to 1 when it is destroyed, while the first object is still
    // in scope.
    ScopedTextSizeScale(const ScopedTextSizeScale&) = delete;
    ScopedTextSizeScale& operator=(const ScopedTextSizeScale&) = delete;
};

TEST(TextSizeScaleTest, ATextGrowsAsFarAsItsBoxAllowsAndNeverShrinks) {
    struct Case {
        const char* what;
        float scale;
        const char* text;
        Vec2 box;
        // The smaller of the scaled size and the largest size that fits, but at least the original
        // 20. Ten glyphs in 200 pixels allow 200 / (10 * 0.8) = 25; two lines in 60 pixels allow
        // 60 / (2 * 1.25) = 24. The five multiplication signs take two bytes each in UTF-8:
        // counted as glyphs they allow 25, counted as bytes 12.5, which would leave 20.
        float expected;
    };
    // At 20 pixels; a glyph is taken as 0.8 and a line as 1.25 of the font size.
    const Case cases[] = {
        {"no scale, even when too large", 1.0f, "a long string", {10.0f, 10.0f}, 20.0f},
        {"room enough", 1.3f, "Play", {400.0f, 100.0f}, 26.0f},
        {"bound by the width", 1.3f, "abcdefghij", {200.0f, 100.0f}, 25.0f},
        {"bound by the lines", 1.3f, "ab\ncd", {400.0f, 60.0f}, 24.0f},
        {"too large already", 1.3f, "a long string", {50.0f, 10.0f}, 20.0f},
        {"glyphs, not bytes", 1.3f, "\u00d7\u00d7\u00d7\u00d7\u00d7", {100.0f, 100.0f}, 25.0f},
    };
    for (const Case& sized : cases) {
        const ScopedTextSizeScale scale(sized.scale);
        EXPECT_FLOAT_EQ(Text::ScaledSize(20.0f, sized.text, sized.box), sized.expected)
            << sized.what;
    }
}

TEST_F(TextTest, DrawsAtTheScaledSizeThatFitsItsRectangle) {
    const ScopedTextSizeScale scale(1.3f);
    // The width does not bind either: five glyphs at 26 pixels take 104 of the 200 pixels.
    text.SetFontSize(10);
    const auto item = text.Draw();
    ASSERT_TRUE(item.has_value());
    // 20 pixels at the canvas scale of 2, 26 larger; the 40 pixel high rectangle allows 32.
    EXPECT_FLOAT_EQ(std::get<TextDraw>(*item).pixelFontSize, 26.0f);
}

TEST_F(TextTest, AnEmptyStringDrawsNothing) {
    text.SetText("");
    EXPECT_FALSE(text.Draw().has_value());
}

}  // namespace
}  // namespace engine
