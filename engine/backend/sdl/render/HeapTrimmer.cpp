/*
 * Counts the frames drawn under one scene name; testing for equality with kSettleFrames makes the
 * trim happen once, not on every later frame.
 */
#include "engine/backend/sdl/render/HeapTrimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

bool HeapTrimmer::EndFrame(const std::string& scene) {
    if (scene != lastScene) {
        lastScene = scene;
        framesInScene = 0;
    }
    if (++framesInScene != kSettleFrames) {
        return false;
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return true;
}

}  // namespace engine
