#include "HeadlessCommand.h"

#include <memory>

#include "GameSession.h"
#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/resources/Resources.h"

namespace {

// The window's first size, so that a screenshot shows what a player sees at first.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

}  // namespace

int HeadlessCommand::Run(const RunOptions& options) {
    // Drawn in software on a plain surface: no display and no video driver are needed.
    const std::unique_ptr<engine::SoftwareCanvas> canvas =
        engine::SoftwareCanvas::Create(kWidth, kHeight, engine::Resources::AssetDir());
    if (!canvas) {
        return 1;
    }
    const std::unique_ptr<GameSession> session = GameSession::Start(options, canvas->Textures());
    if (!session) {
        return 2;
    }
    engine::HeadlessDriver(session->Loop()).RunFrames(options.frames.value_or(1));
    if (options.screenshot.empty()) {
        return 0;
    }
    canvas->Render(session->Loop().GetWorld());
    return canvas->SavePng(options.screenshot) ? 0 : 1;
}
