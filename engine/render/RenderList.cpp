/*
 * Collects a frame's draw items in drawing order: first the world renderers, sorted by layer,
 * order and depth, then the canvases by sorting order, so UI comes after the world. Each canvas is
 * walked depth first, which puts a parent's graphic before its children's and later siblings after
 * earlier ones.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> ActiveAndEnabled(const World& world) {
    std::vector<T*> found = world.FindComponents<T>();
    std::erase_if(found, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return found;
}

}  // namespace

RenderList RenderList::Build(const World& world) {
    RenderList list;
    list.AddWorldItems(world);
    list.AddCanvasItems(world);
    return list;
}

void RenderList::AddWorldItems(const World& world) {
    const Camera* camera = Camera::Main(world);
    // Without a main camera the world items are left out and the clear colour keeps its default;
    // the canvases are still added.
    if (!camera) {
        return;
    }
    clearColor = camera->BackgroundColor();
    std::vector<Renderer*> renderers = ActiveAndEnabled<Renderer>(world);
    // Stable, so that equal keys keep the search order. Farther (greater z) first.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        // Depth is negated to put the farther first: depths 5 and 2 compare as -5 and -2, so 5 is
        // drawn earlier.
        return std::tuple(a->SortingLayer(), a->OrderInLayer(), -a->Depth()) <
               std::tuple(b->SortingLayer(), b->OrderInLayer(), -b->Depth());
    });
    for (const Renderer* renderer : renderers) {
        if (auto item = renderer->Draw(*camera)) {
            items.push_back(std::move(*item));
        }
    }
}

void RenderList::AddCanvasItems(const World& world) {
    std::vector<Canvas*> canvases = ActiveAndEnabled<Canvas>(world);
    // A canvas inside another one is drawn with its outer canvas.
    std::erase_if(canvases,
                  [](const Canvas* canvas) { return Canvas::RootOf(canvas->Object()) != canvas; });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (const Canvas* canvas : canvases) {
        AddGraphicsBelow(canvas->Object());
    }
}

void RenderList::AddGraphicsBelow(const GameObject& object) {
    // An inactive or destroyed object hides its whole subtree, whereas a disabled graphic below
    // hides only itself and its children are still visited.
    if (object.IsDestroyed() || !object.ActiveSelf()) {
        return;
    }
    if (const Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
        if (auto item = graphic->Draw()) {
            items.push_back(std::move(*item));
        }
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        AddGraphicsBelow(transform.GetChild(i).Object());
    }
}

}  // namespace engine
