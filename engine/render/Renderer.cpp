/*
 * Takes a renderer's depth from its transform's position at each call.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

float Renderer::Depth() const {
    return GetTransform().Position().z;
}

}  // namespace engine
