/*
 * Rebuilds the draw list on each call, replacing the previous one.
 */
#include "engine/render/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::Render(const World& world) {
    last = RenderList::Build(world);
    ++frames;
}

}  // namespace engine
