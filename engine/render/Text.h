// A UI text: a string drawn in its element's rectangle.
#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/TextAlignment.h"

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

  private:
    template <class T>
    void Change(T& field, T value);

    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
};

}  // namespace engine
