// A UI text: a string drawn in its element's rectangle.
#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/Vec2.h"

namespace engine {

/// The backend lays the string out and renders it; Revision() says when a rendering it
/// keeps has gone stale. Setting a value equal to the current one changes nothing.
class Text : public Cloneable<Text, Graphic> {
  public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// In reference pixels; the canvas scale applies.
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value);

    /// A TextDraw over the element's screen rectangle; nothing without a rectangle or for
    /// an empty string.
    std::optional<DrawItem> Draw() const override;

    /// Every text is drawn up to this much larger (1 by default), as far as its string
    /// still fits its rectangle, and never smaller than its own size.
    static float SizeScale();
    static void SetSizeScale(float value);
    /// The size drawn for a text of `fontSize` pixels in a rectangle of `boxSize` pixels,
    /// guessing the string's extent from its longest line and its line count.
    static float ScaledSize(float fontSize, const std::string& text, Vec2 boxSize);

  private:
    template <class T>
    void Change(T& field, T value);

    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
};

}  // namespace engine
