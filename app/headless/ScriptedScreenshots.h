// The pictures a script asks for, drawn where the loop draws its frame.
#pragma once

#include <vector>

#include "engine/core/FrameRenderer.h"
#include "engine/input/InputScript.h"

namespace engine {
class SoftwareCanvas;
}

/// Given to the loop as its renderer: on a tick that a screenshot names, it draws the world
/// on the canvas and writes every file of that tick, so the picture is the tick's frame, drawn
/// before the end-of-frame waits run, as a window shows it. Other ticks draw nothing.
class ScriptedScreenshots : public engine::FrameRenderer {
  public:
    ScriptedScreenshots(engine::SoftwareCanvas& canvas,
                        const std::vector<engine::ScriptedScreenshot>& shots)
        : canvas(canvas), shots(shots) {}

    void Render(const engine::World& world) override;
    /// False once a file could not be written.
    bool AllWritten() const { return allWritten; }

  private:
    engine::SoftwareCanvas& canvas;
    const std::vector<engine::ScriptedScreenshot>& shots;
    bool allWritten = true;
};
