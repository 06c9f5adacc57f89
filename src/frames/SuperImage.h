// The dimming overlay behind the frames: a coloured rectangle with an optional hole.
#pragma once

#include "engine/render/Graphic.h"
#include "frames/Vector4.h"

namespace engine {
class RectTransform;
}  // namespace engine

/// Without a hole it draws the whole of its rectangle. With one, it draws four bands around
/// the hole's rectangle, inset by the margin; the hole's own local rectangle is taken as
/// this overlay's coordinates, unconverted, so the scene must lay both out to agree.
class SuperImage : public engine::Cloneable<SuperImage, engine::Graphic> {
  public:
    /// Stores both and has the mesh built anew. `hole` is borrowed from the scene; null
    /// for none.
    void UpdateVertices(engine::RectTransform* hole, Vector4 margin);
    /// Has the mesh built anew, for a hole whose rectangle changed.
    void UpdateVertices();

    engine::RectTransform* Hole() const { return hole; }
    Vector4 Margin() const { return margin; }

  protected:
    void PopulateMesh(engine::Mesh& mesh) const override;

  private:
    engine::RectTransform* hole = nullptr;
    /// As MonoFrame::solidZoneMargin: positive values shrink the hole.
    Vector4 margin;
};
