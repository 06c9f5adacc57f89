// UI items on the software canvas: images and their fill, texts, order and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "CanvasRig.h"
#include "engine/render/Image.h"
#include "engine/render/ScrollView.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

using test::kBlack;
using test::kGreen;
using test::kRed;
using test::kWhite;

// Each test places elements on the rig's canvas, calls Draw and reads single pixels back with At.
// Elements are placed by their centre, so the expected pixel ranges in the tests come from centre
// plus and minus half the size, with the last pixel one short of the far edge.
class UiDrawingTest : public ::testing::Test, protected test::CanvasRig {
  protected:
    // The returned reference lets a test go on to set a sprite or a fill. For x = 100 and width =
    // 40 the image runs from 100 - 20 = 80 up to, but not including, 120.
    Image& AddImage(float x, float y, float width, float height, Color color) {
        auto& image = AddElement(x, y, width, height).Object().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // Black is what DarkBounds looks for, so tests that measure the text must also set a light
    // background. A test of another colour overrides it through the returned reference.
    Text& AddText(const std::string& value, float x, float y, float width, float height) {
        auto& text = AddElement(x, y, width, height).Object().AddComponent<Text>();
        text.SetText(value);
        text.SetFontSize(24);
        text.SetColor(Color::Black());
        return text;
    }
    /// The bounds of the pixels darker than mid grey: {left, top, right, bottom}, or
    /// all -1 when there are none.
    std::array<int, 4> DarkBounds(int left, int top, int right, int bottom) const {
        // The area searched excludes right and bottom, while the bounds found include their last
        // pixel. A single dark pixel at (5, 7) therefore gives {5, 7, 5, 7}.
        std::array<int, 4> found{-1, -1, -1, -1};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // Only red is looked at, which is enough for black on white. On the default black
                // background each pixel would count as dark, and so would pure green.
                if (At(x, y).r >= 128) {
                    continue;
                }
                // The first dark pixel sets all four bounds. Without this step the -1 placeholders
                // would win each std::min and left and top would never move.
                if (found[0] < 0) {
                    found = {x, y, x, y};
                }
                found = {std::min(found[0], x), std::min(found[1], y), std::max(found[2], x),
                         std::max(found[3], y)};
            }
        }
        return found;
    }
};

TEST_F(UiDrawingTest, WhatPeeksOutFromUnderAPanelOrShowsThroughItIsDrawn) {
    // Pixels 80..119 x 60..179, under a panel of 81..240 x 40..199 but for its left column.
    AddImage(100.0f, 120.0f, 40.0f, 120.0f, Color::Red());
    // The half pixel in the centre puts the edges on whole pixels: 160.5 - 79.5 = 81 and 160.5 +
    // 79.5 = 240. Column 80 of the red image stays uncovered, so that image must not be skipped as
    // hidden.
    AddImage(160.5f, 120.0f, 159.0f, 160.0f, Color::White());
    // Pixels 250..289 x 100..139, under a panel that lets a tenth through.
    AddImage(270.0f, 120.0f, 40.0f, 40.0f, Color::Red());
    // White at 0.9 over red leaves red at 255 and raises green and blue to 0.9 * 255 = 229.5,
    // which is why about {255, 230, 230} is expected. Skipping the image below would leave the
    // black background to show through instead.
    AddImage(270.0f, 120.0f, 100.0f, 100.0f, Color{1.0f, 1.0f, 1.0f, 0.9f});
    Draw();
    EXPECT_EQ(At(80, 120), kRed);
    EXPECT_EQ(At(100, 120), kWhite);
    EXPECT_TRUE(test::Near(At(270, 120), Rgba{255, 230, 230, 255}, 4)) << At(270, 120);
}

TEST_F(UiDrawingTest, APlainImageCoversExactlyItsRectangle) {
    AddImage(100.0f, 60.0f, 40.0f, 20.0f, Color::Red());  // pixels 80..119 x 50..69
    Draw();
    // Two opposite corner pixels must be red, and the pixel just beyond each of the four sides
    // must still be background. An image one pixel too large, too small or shifted fails at least
    // one of these six checks.
    EXPECT_EQ(At(80, 50), kRed);
    EXPECT_EQ(At(119, 69), kRed);
    EXPECT_EQ(At(79, 60), kBlack);
    EXPECT_EQ(At(120, 60), kBlack);
    EXPECT_EQ(At(100, 49), kBlack);
    EXPECT_EQ(At(100, 70), kBlack);
}

TEST_F(UiDrawingTest, ATranslucentImageBlendsOverWhatIsBelow) {
    camera.SetBackgroundColor(Color::Blue());
    AddImage(100.0f, 60.0f, 40.0f, 20.0f, Color::Red().WithAlpha(0.5f));
    Draw();
    const Rgba drawn = At(100, 60);
    // Half of red's 255 and half of blue's 255 are both 127.5, so the two channels are expected
    // next to each other at 128 and 127.
    EXPECT_TRUE(test::Near(drawn, {128, 0, 127, 255})) << drawn;
}

TEST_F(UiDrawingTest, AOneColourPictureTakesTheImageTintAndBlendsOverWhatIsBelow) {
    camera.SetBackgroundColor(Color::Blue());
    const Texture* blank = canvas->Textures().Load("ui/pixel.png");  // white
    // The sprite below reads the texture's size through this pointer, so the test has to stop here
    // if the picture did not load.
    ASSERT_NE(blank, nullptr);
    // The sprite's rectangle spans the whole texture. As the picture is white, multiplying it by
    // the tint gives exactly the tint, so the results can be compared with plain colours.
    const Sprite sprite{"blank", blank, {0.0f, 0.0f, float(blank->width), float(blank->height)}};
    AddImage(100.0f, 60.0f, 40.0f, 20.0f, Color::Green()).SetSprite(sprite);  // 80..119 x 50..69
    // The same sprite with a half transparent tint must blend as a plain image does, so the
    // expected colour is the one from the test without a sprite.
    AddImage(200.0f, 60.0f, 40.0f, 20.0f, Color::Red().WithAlpha(0.5f)).SetSprite(sprite);
    Draw();
    EXPECT_EQ(At(80, 50), kGreen);
    EXPECT_EQ(At(119, 69), kGreen);
    EXPECT_EQ(At(79, 60), test::kBlue);
    EXPECT_EQ(At(120, 60), test::kBlue);
    const Rgba blended = At(200, 60);
    EXPECT_TRUE(test::Near(blended, {128, 0, 127, 255})) << blended;
}

TEST_F(UiDrawingTest, AFilledImageCoversOnlyItsShare) {
    // For each fill, shown is a pixel inside the filled share and hidden one inside the rest.
    // Start means left for a horizontal fill and bottom for a vertical one: a quarter from the
    // bottom fills rows 145..169, so row 165 is green and row 140 is black.
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        std::pair<int, int> shown, hidden;
    };
    // The image covers pixels 100..199 x 70..169.
    const Case cases[] = {
        {"left half", FillMethod::Horizontal, FillOrigin::Start, 0.5f, {110, 120}, {190, 120}},
        {"right half", FillMethod::Horizontal, FillOrigin::End, 0.5f, {190, 120}, {110, 120}},
        {"bottom quarter", FillMethod::Vertical, FillOrigin::Start, 0.25f, {150, 165}, {150, 140}},
        {"top half", FillMethod::Vertical, FillOrigin::End, 0.5f, {150, 80}, {150, 160}},
    };
    Image& image = AddImage(150.0f, 120.0f, 100.0f, 100.0f, Color::Green());
    image.SetSprite({"pixel", canvas->Textures().Load("ui/pixel.png"), {0, 0, 4, 4}});
    // One image serves all the cases, so each sets method, origin and amount anew, and each Draw
    // must show the change without traces of the fill before it.
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Draw();
        EXPECT_EQ(At(c.shown.first, c.shown.second), kGreen) << c.name;
        EXPECT_EQ(At(c.hidden.first, c.hidden.second), kBlack) << c.name;
    }
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(FillOrigin::Start);
    image.SetFillAmount(0.5f);
    Draw();
    // Half of 100 pixels fills columns 100..149, so 149 is the last green one. The check on the
    // far side is at 151, which leaves column 150 free to go either way.
    EXPECT_EQ(At(149, 120), kGreen);
    EXPECT_EQ(At(151, 120), kBlack);
}

TEST_F(UiDrawingTest, LaterSiblingsCoverEarlierOnesAndTheUiCoversTheWorld) {
    camera.SetBackgroundColor(Color::Blue());
    AddImage(100.0f, 100.0f, 60.0f, 60.0f, Color::Red());
    AddImage(130.0f, 100.0f, 60.0f, 60.0f, Color::Green());
    Draw();
    // Red covers columns 70..129 and green 100..159. Column 80 is red alone, 115 lies in the
    // overlap and must show the later image, and 150 is green alone.
    EXPECT_EQ(At(80, 100), kRed);
    EXPECT_EQ(At(115, 100), kGreen);
    EXPECT_EQ(At(150, 100), kGreen);
}

TEST_F(UiDrawingTest, AScrollViewClipsWhatIsBelowIt) {
    RectTransform& viewport = AddElement(160.0f, 120.0f, 100.0f, 60.0f);  // 110..209 x 90..149
    viewport.Object().AddComponent<ScrollView>();
    RectTransform& content = AddElement(viewport.Object(), 0.0f, 0.0f, 100.0f, 60.0f);
    // Anchored at its parent's middle with a zero offset, the content shares the view's centre at
    // (160, 120). The image below is anchored the same way.
    content.SetAnchor({0.5f, 0.5f});
    auto& image =
        AddElement(content.Object(), 0.0f, 0.0f, 300.0f, 200.0f).Object().AddComponent<Image>();
    // Centred on the view, the 300 x 200 image would reach 10..309 x 20..219 unclipped, past the
    // view on all four sides, so each edge check depends on the clipping.
    image.GetRectTransform()->SetAnchor({0.5f, 0.5f});
    image.SetColor(Color::Red());
    // This image is no child of the view and is drawn after it. It shows that the clipping ends
    // with the view's own children instead of lasting for the rest of the frame.
    AddImage(20.0f, 20.0f, 20.0f, 20.0f, Color::Green());  // outside the view: not clipped
    Draw();
    EXPECT_EQ(At(110, 90), kRed);
    EXPECT_EQ(At(209, 149), kRed);
    EXPECT_EQ(At(109, 120), kBlack);
    EXPECT_EQ(At(210, 120), kBlack);
    EXPECT_EQ(At(160, 89), kBlack);
    EXPECT_EQ(At(160, 150), kBlack);
    EXPECT_EQ(At(20, 20), kGreen);
}

TEST_F(UiDrawingTest, ATextDrawsDarkPixelsInsideItsRectangleOnly) {
    camera.SetBackgroundColor(Color::White());
    AddText("Pairline", 160.0f, 120.0f, 200.0f, 40.0f);  // 60..259 x 100..139
    Draw();
    const auto inside = DarkBounds(60, 100, 260, 140);
    // With no dark pixel all bounds are -1 and the width below would come out as 0, so this stops
    // first with the clearer message.
    ASSERT_GE(inside[0], 0) << "no text drawn";
    EXPECT_GT(inside[2] - inside[0], 60) << "a word of eight letters at 24 pixels";
    // The four strips above, below, left and right of the rectangle together cover the rest of the
    // screen, so a dark pixel anywhere outside is found. A first bound of -1 means that a strip
    // has none.
    EXPECT_EQ(DarkBounds(0, 0, kWidth, 100)[0], -1);
    EXPECT_EQ(DarkBounds(0, 140, kWidth, kHeight)[0], -1);
    EXPECT_EQ(DarkBounds(0, 100, 60, 140)[0], -1);
    EXPECT_EQ(DarkBounds(260, 100, kWidth, 140)[0], -1);
}

TEST_F(UiDrawingTest, ATextIsPlacedByItsAlignmentAndCentredDown) {
    using Bounds = std::array<int, 4>;
    // Each alignment is measured where it pins the text: the left edge, the middle or the right
    // edge of the dark pixels. The lambdas capture nothing, so they convert to the plain function
    // pointer.
    struct Case {
        TextAlignment alignment;
        double (*across)(const Bounds&);  // the measured position across
        double expected;
    };
    const Case cases[] = {
        {TextAlignment::Left, [](const Bounds& b) { return double(b[0]); }, 40.0},
        {TextAlignment::Center, [](const Bounds& b) { return (b[0] + b[2]) / 2.0; }, 160.0},
        {TextAlignment::Right, [](const Bounds& b) { return double(b[2]); }, 279.0},
    };
    camera.SetBackgroundColor(Color::White());
    Text& text = AddText("Pair", 160.0f, 120.0f, 240.0f, 80.0f);  // 40..279 x 80..159
    for (const Case& c : cases) {
        // The text itself stays the same between cases, so a new alignment alone must move it in
        // the next Draw.
        text.SetAlignment(c.alignment);
        Draw();
        const Bounds bounds = DarkBounds(0, 0, kWidth, kHeight);
        // The tolerance is needed because a glyph's ink seldom starts or ends exactly at the edge
        // of the space it takes up.
        EXPECT_NEAR(c.across(bounds), c.expected, 4.0) << int(c.alignment);
        // The height does not depend on the alignment across: the ink's middle must stay near row
        // 120, the rectangle's centre, in each case.
        EXPECT_NEAR((bounds[1] + bounds[3]) / 2.0, 120.0, 6.0) << int(c.alignment);
    }
}

TEST_F(UiDrawingTest, ATextTakesItsColour) {
    Text& text = AddText("Pairline", 160.0f, 120.0f, 200.0f, 40.0f);
    text.SetColor(Color::Green());
    Draw();
    int green = 0;
    int other = 0;
    for (int y = 100; y < 140; ++y) {
        for (int x = 60; x < 260; ++x) {
            const Rgba pixel = At(x, y);
            // Each condition adds 0 or 1. A black background pixel counts in neither sum, while
            // any red or blue, as from a glyph drawn in the wrong colour, counts in other.
            green += pixel.g > 0 && pixel.r == 0 && pixel.b == 0;
            other += pixel.r > 0 || pixel.b > 0;
        }
    }
    EXPECT_GT(green, 50);
    EXPECT_EQ(other, 0) << "glyph edges blend green over black, so only green varies";
}

}  // namespace
}  // namespace engine
