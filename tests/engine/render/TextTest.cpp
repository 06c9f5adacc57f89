// What a text hands the backend, and when a cached rendering of it goes stale.
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiRig.h"

namespace engine {
namespace {

using test::ExpectRect;

class TextTest : public ::testing::Test, protected test::UiRig {
  protected:
    TextTest() { text.SetText("00:30"); }

    RectTransform& rect = AddElement("time", {0.0f, 1.0f}, {100.0f, 20.0f});
    Text& text = rect.Object().AddComponent<Text>();
};

TEST_F(TextTest, EveryVisibleChangeMovesTheRevision) {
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
    EXPECT_FLOAT_EQ(draw.pixelFontSize, 40.0f);
    EXPECT_TRUE(draw.bold);
    EXPECT_EQ(draw.alignment, TextAlignment::Center);
    ExpectRect(draw.rect, {0.0f, 0.0f, 200.0f, 40.0f});
    EXPECT_EQ(draw.source, &text);
    EXPECT_EQ(draw.revision, text.Revision());
}

TEST_F(TextTest, AnEmptyStringDrawsNothing) {
    text.SetText("");
    EXPECT_FALSE(text.Draw().has_value());
}

}  // namespace
}  // namespace engine
