// A UI picture: a sprite stretched over the element's rectangle, possibly partly filled.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How much of an image is shown: all of it, or a share cut across or up.
enum class FillMethod { None, Horizontal, Vertical };
/// Where the shown share starts: Start is the left (horizontal) or bottom (vertical) edge,
/// End the right or top one.
enum class FillOrigin { Start, End };

/// Without a sprite it is a plain rectangle of its colour. With a fill method, only the
/// fill amount's share of the rectangle is drawn, and of the picture the part that lies
/// there (the picture is cut, not squeezed).
class Image : public Cloneable<Image, Graphic> {
  public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value);
    /// The shown share, from 0 to 1 (values outside are clamped).
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

  protected:
    void PopulateMesh(Mesh& mesh) const override;
    const Texture* MainTexture() const override { return sprite.texture; }

  private:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;
};

}  // namespace engine
