/*
 * Draws the world at most once a tick, then saves that picture to each file the script names for
 * the tick.
 */
#include "ScriptedScreenshots.h"

#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/Time.h"

void ScriptedScreenshots::Render(const engine::World& world) {
    bool drawn = false;
    for (const engine::ScriptedScreenshot& shot : shots) {
        if (shot.frame != engine::Time::FrameCount()) {
            continue;
        }
        if (!drawn) {
            canvas.Render(world);
            drawn = true;
        }
        // SavePng stands before the &&, so the remaining files are still tried after one has
        // failed.
        allWritten = canvas.SavePng(shot.file) && allWritten;
    }
}
