/*
 * Draws the overlay either as the base graphic does or as four bands that leave a rectangular
 * hole. UpdateVertices stores the hole and margin and marks the mesh as out of date; PopulateMesh
 * later reads both, along with the rectangles as they are at that time.
 */
#include "frames/SuperImage.h"

#include "engine/render/RectTransform.h"

void SuperImage::UpdateVertices(engine::RectTransform* newHole, Vector4 newMargin) {
    hole = newHole;
    margin = newMargin;
    UpdateVertices();
}

void SuperImage::UpdateVertices() {
    SetVerticesDirty();
}

void SuperImage::PopulateMesh(engine::Mesh& mesh) const {
    if (!hole) {
        Graphic::PopulateMesh(mesh);
        return;
    }
    const engine::Rect outer = GetRectTransform()->GetRect();
    const engine::Rect inner = hole->GetRect();
    const float x0 = outer.x;
    const float y0 = outer.y;
    const float x1 = outer.x + outer.width;
    const float y1 = outer.y + outer.height;
    // Left and bottom margins are added, right and top ones subtracted, so positive values move
    // each edge inward. A hole at x 20 with width 40, left margin 5 and right margin 10 spans 25
    // to 50.
    const float ix0 = inner.x + margin.x;
    const float iy0 = inner.y + margin.w;
    const float ix1 = inner.x + inner.width - margin.z;
    const float iy1 = inner.y + inner.height - margin.y;

    const engine::Color c = DrawColor();
    mesh.Clear();
    // The outer corners 0-3, then the hole's corners 4-7, each set clockwise from the
    // bottom-left.
    mesh.AddVertex({x0, y0}, c, {0.0f, 0.0f});
    mesh.AddVertex({x0, y1}, c, {0.0f, 1.0f});
    mesh.AddVertex({x1, y1}, c, {1.0f, 1.0f});
    mesh.AddVertex({x1, y0}, c, {1.0f, 0.0f});
    mesh.AddVertex({ix0, iy0}, c, {0.0f, 0.0f});
    mesh.AddVertex({ix0, iy1}, c, {0.0f, 1.0f});
    mesh.AddVertex({ix1, iy1}, c, {1.0f, 1.0f});
    mesh.AddVertex({ix1, iy0}, c, {1.0f, 0.0f});
    // The bottom, right, top and left bands, two triangles each.
    mesh.AddTriangle(0, 4, 7);
    // Triangles name vertices by the order they were added, so that order must not change. This
    // one completes the bottom band, whose corners are 0, 4, 7 and 3.
    mesh.AddTriangle(7, 3, 0);
    mesh.AddTriangle(7, 6, 2);
    mesh.AddTriangle(2, 3, 7);
    mesh.AddTriangle(5, 1, 2);
    mesh.AddTriangle(2, 6, 5);
    mesh.AddTriangle(0, 1, 5);
    mesh.AddTriangle(5, 4, 0);
}
