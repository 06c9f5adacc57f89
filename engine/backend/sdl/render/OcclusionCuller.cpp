/*
 * Walks the items from last to first, gathering the opaque rectangles met so far and marking an
 * item hidden when its widened bounds fit inside a single one of them. Each item is tested before
 * its own cover is added, so it cannot hide itself. An item that only several covers together
 * would hide stays drawn.
 */
#include "engine/backend/sdl/render/OcclusionCuller.h"

#include <algorithm>

namespace engine {

namespace {

/// The rectangle around a mesh's vertices; nothing for an empty mesh.
std::optional<Rect> BoundsOfMesh(const Mesh& mesh) {
    if (mesh.vertices.empty()) {
        return std::nullopt;
    }
    Vec2 min = mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Rect> BoundsOfItem(const DrawItem& item) {
    if (const auto* sprite = std::get_if<SpriteDraw>(&item)) {
        return BoundsOfMesh(sprite->mesh);
    }
    if (const auto* mesh = std::get_if<MeshDraw>(&item)) {
        return BoundsOfMesh(mesh->mesh);
    }
    return std::nullopt;
}

// A negative `by` narrows: a 100 by 100 rectangle grown by -1 becomes 98 by 98 and starts one unit
// further in.
Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() &&
           inner.YMax() <= outer.YMax();
}

}  // namespace

std::vector<bool> OcclusionCuller::Hidden(std::span<const DrawItem> items, const CoverOf& coverOf,
                                          float margin) {
    std::vector<bool> hidden(items.size(), false);
    std::vector<Rect> covers;  // of the items after the one looked at, narrowed
    // The decrement sits in the test, so the unsigned index ends after 0 and an empty span never
    // enters the body.
    for (std::size_t i = items.size(); i-- > 0;) {
        const std::optional<Rect> bounds = BoundsOfItem(items[i]);
        if (bounds && std::any_of(covers.begin(), covers.end(), [&](const Rect& cover) {
                return Inside(Grown(*bounds, margin), cover);
            })) {
            hidden[i] = true;
            continue;  // a hidden cover hides nothing that the one over it does not
        }
        const std::optional<Rect> cover = coverOf(items[i]);
        // The area is measured before narrowing: 200 by 50 just reaches the minimum and counts.
        if (cover && cover->width * cover->height >= kMinCoverArea) {
            covers.push_back(Grown(*cover, -margin));
        }
    }
    return hidden;
}

}  // namespace engine
