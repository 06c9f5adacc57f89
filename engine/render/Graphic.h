// The basic coloured UI element: a rectangle of its colour, or whatever mesh it fills.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Cloneable.h"
#include "engine/render/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"

namespace engine {

class RectTransform;

/// Drawn in its canvas's pass, in hierarchy order (later siblings over earlier ones). It
/// needs a RectTransform on its object; without one it draws nothing. An object draws
/// its first graphic only. A subclass changes
/// the shape by overriding PopulateMesh, and calls SetVerticesDirty when what the mesh
/// depends on changes.
class Graphic : public Cloneable<Graphic> {
  public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }
    /// Multiplies the colour when drawn; a button sets it to show its state.
    Color Tint() const { return tint; }
    void SetTint(Color value);
    /// The colour it is drawn with: its colour times its tint.
    Color DrawColor() const { return color * tint; }

    /// Changes whenever something visible about the graphic changes (its rectangle aside),
    /// so a backend may keep what it made from it until then.
    uint64_t Revision() const { return revision; }
    /// Says that the mesh must be built anew.
    void SetVerticesDirty() { ++revision; }

    RectTransform* GetRectTransform() const;
    /// What to draw this frame, in screen pixels; nothing without a rectangle or when the
    /// mesh is empty.
    virtual std::optional<DrawItem> Draw() const;

  protected:
    /// Fills `mesh` (given empty) in the element's own coordinates, those of
    /// RectTransform::GetRect: reference pixels, y up, about the pivot. By default the
    /// whole rectangle in the draw colour, texture coordinates 0 to 1.
    virtual void PopulateMesh(Mesh& mesh) const;
    /// The texture the mesh's coordinates refer to; none by default.
    virtual const Texture* MainTexture() const { return nullptr; }

  private:
    Color color = Color::White();
    Color tint = Color::White();
    uint64_t revision = 0;
};

}  // namespace engine
