#include "engine/render/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Clipping.h"
#include "engine/render/RectTransform.h"

namespace engine {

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
    return TextDraw{text,
                    static_cast<float>(fontSize) * scale,
                    bold,
                    alignment,
                    DrawColor(),
                    rect->GetScreenRect(),
                    ClipFor(Object()),
                    this,
                    Revision()};
}

}  // namespace engine
