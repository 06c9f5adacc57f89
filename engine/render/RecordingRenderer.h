// A frame renderer without a screen: keeps the last frame's draw list to look at.
#pragma once

#include <cstdint>

#include "engine/core/FrameRenderer.h"
#include "engine/render/RenderList.h"

namespace engine {

/// For tests and headless runs: each Render builds the frame's RenderList and keeps it.
class RecordingRenderer : public FrameRenderer {
  public:
    void Render(const World& world) override;

    /// The list of the last frame rendered; empty before the first.
    const RenderList& LastFrame() const { return last; }
    uint64_t FramesRendered() const { return frames; }

  private:
    RenderList last;
    uint64_t frames = 0;
};

}  // namespace engine
