/*
 * Turns a UI element into a screen-space draw item: Draw lets the virtual PopulateMesh fill a mesh
 * in local coordinates, then maps each vertex through the RectTransform. The setters raise the
 * revision only on a real change, so a cached rendering survives repeated equal values.
 */
#include "engine/render/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Clipping.h"
#include "engine/render/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color value) {
    if (!(value == color)) {
        color = value;
        SetVerticesDirty();
    }
}

void Graphic::SetTint(Color value) {
    if (!(value == tint)) {
        tint = value;
        SetVerticesDirty();
    }
}

RectTransform* Graphic::GetRectTransform() const {
    return Object().GetComponent<RectTransform>();
}

void Graphic::PopulateMesh(Mesh& mesh) const {
    // Uses the RectTransform unchecked; Draw has already returned when there is none. Texture v is
    // 0 at YMax, because texture rows run down.
    const Rect r = GetRectTransform()->GetRect();
    const Color c = DrawColor();
    mesh.AddQuad({{r.x, r.YMax()}, c, {0.0f, 0.0f}}, {r.Max(), c, {1.0f, 0.0f}},
                 {{r.XMax(), r.y}, c, {1.0f, 1.0f}}, {r.Min(), c, {0.0f, 1.0f}});
}

std::optional<DrawItem> Graphic::Draw() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return std::nullopt;
    }
    MeshDraw item{MainTexture(), {}, ClipFor(Object())};
    PopulateMesh(item.mesh);
    if (item.mesh.indices.empty()) {
        return std::nullopt;
    }
    for (Vertex& vertex : item.mesh.vertices) {
        const ScreenPoint point = rect->LocalToScreen(vertex.position);
        vertex.position = {point.x, point.y};
    }
    return item;
}

}  // namespace engine
