// Handing the memory a finished scene freed back to the system.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The allocator keeps freed memory for reuse, so the pictures and texts of a scene left
/// behind would still count as resident. Once a new scene has been drawn for kSettleFrames
/// frames, when the render caches have dropped what only the old scene drew, the free heap
/// is returned to the system, once per scene change. Does nothing where the C library
/// cannot.
class HeapTrimmer {
  public:
    /// Past the render caches' idle times.
    static constexpr uint64_t kSettleFrames = 180;

    /// Ends a frame drawn of the scene named `scene`; true on the frame the heap is trimmed.
    bool EndFrame(const std::string& scene);

  private:
    std::string lastScene;
    uint64_t framesInScene = 0;
};

}  // namespace engine
