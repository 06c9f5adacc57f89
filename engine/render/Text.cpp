/*
 * Describes a UI string for the backend to draw, with its font size already settled. Setters go
 * through Change, which marks the element dirty only when a value differs. Draw converts the font
 * size to screen pixels and lets ScaledSize enlarge it by the process-wide scale as far as the
 * estimated extent allows.
 */
#include "engine/render/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Clipping.h"
#include "engine/render/RectTransform.h"

namespace engine {

namespace {

float sizeScale = 1.0f;
// A generous guess at a glyph's advance (wide bold letters included) and a line's height,
// in font sizes, so that a scaled text stays inside its box with any of the game's fonts.
constexpr float kGlyphAdvance = 0.8f;
constexpr float kLineHeight = 1.25f;

struct TextExtent {
    std::size_t longestLine = 0;
    std::size_t lines = 1;
};

// Counts characters, not bytes: "ab", a line break and "cde" give two lines and a longest line of
// 3.
TextExtent ExtentOf(const std::string& text) {
    TextExtent extent;
    std::size_t lineLength = 0;
    for (const char c : text) {
        if (c == '\n') {
            ++extent.lines;
            lineLength = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // UTF-8 lead bytes only
            extent.longestLine = std::max(extent.longestLine, ++lineLength);
        }
    }
    return extent;
}

}  // namespace

float Text::SizeScale() {
    return sizeScale;
}

void Text::SetSizeScale(float value) {
    sizeScale = value;
}

// At scale 1.5, a 20 pixel "Hello" in a 100 by 50 box could be 40 by height and 25 by width; 30 is
// wanted, so 25 is returned.
float Text::ScaledSize(float fontSize, const std::string& text, Vec2 boxSize) {
    if (sizeScale <= 1.0f) {
        return fontSize;
    }
    const TextExtent extent = ExtentOf(text);
    float fitting = boxSize.y / (kLineHeight * static_cast<float>(extent.lines));
    // A string of nothing but line breaks has no width to fit, and dividing by its zero length is
    // avoided.
    if (extent.longestLine > 0) {
        fitting =
            std::min(fitting, boxSize.x / (kGlyphAdvance * static_cast<float>(extent.longestLine)));
    }
    // The outer maximum keeps a text that already overflows its box at its own size.
    return std::max(fontSize, std::min(fontSize * sizeScale, fitting));
}

template <class T>
void Text::Change(T& field, T value) {
    if (!(field == value)) {
        field = std::move(value);
        SetVerticesDirty();
    }
}

void Text::SetText(std::string value) {
    Change(text, std::move(value));
}

void Text::SetFontSize(int value) {
    Change(fontSize, value);
}

void Text::SetBold(bool value) {
    Change(bold, value);
}

void Text::SetAlignment(TextAlignment value) {
    Change(alignment, value);
}

std::optional<DrawItem> Text::Draw() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || text.empty()) {
        return std::nullopt;
    }
    const Canvas* canvas = Canvas::Of(Object());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const ScreenRect box = rect->GetScreenRect();
    // The canvas scale is applied before fitting because the box is measured in screen pixels.
    return TextDraw{text,
                    ScaledSize(static_cast<float>(fontSize) * scale, text, {box.width, box.height}),
                    bold,
                    alignment,
                    DrawColor(),
                    box,
                    ClipFor(Object()),
                    this,
                    Revision()};
}

}  // namespace engine
