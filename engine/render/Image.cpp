#include "engine/render/Image.h"

#include <algorithm>

#include "engine/render/Lerp.h"
#include "engine/render/RectTransform.h"

namespace engine {

namespace {

/// The shown span along one axis, as fractions of the rectangle from its left or bottom.
struct Span {
    float from = 0.0f;
    float to = 1.0f;
};

Span FilledSpan(FillOrigin origin, float amount) {
    return origin == FillOrigin::Start ? Span{0.0f, amount} : Span{1.0f - amount, 1.0f};
}

}  // namespace

void Image::SetSprite(Sprite value) {
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::PopulateMesh(Mesh& mesh) const {
    Span across;
    Span up;
    if (fillMethod == FillMethod::Horizontal) {
        across = FilledSpan(fillOrigin, fillAmount);
    } else if (fillMethod == FillMethod::Vertical) {
        up = FilledSpan(fillOrigin, fillAmount);
    }
    if (across.to <= across.from || up.to <= up.from) {
        return;
    }
    const Rect r = GetRectTransform()->GetRect();
    const Rect uv = sprite.HasTexture() ? sprite.UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Color c = DrawColor();
    // Texture rows run down while the rectangle's y runs up, hence uv.YMax() at the bottom.
    const auto corner = [&](float fx, float fy) {
        return Vertex{{Lerp(r.x, r.XMax(), fx), Lerp(r.y, r.YMax(), fy)},
                      c,
                      {Lerp(uv.x, uv.XMax(), fx), Lerp(uv.YMax(), uv.y, fy)}};
    };
    mesh.AddQuad(corner(across.from, up.to), corner(across.to, up.to), corner(across.to, up.from),
                 corner(across.from, up.from));
}

}  // namespace engine
