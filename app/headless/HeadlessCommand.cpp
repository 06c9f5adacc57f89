#include "HeadlessCommand.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/prefs/PrefsStore.h"

namespace {

/// The user's data folder, where the desktop keeps the preferences between runs.
std::filesystem::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "pairline";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "pairline";
    }
    return std::filesystem::current_path() / "pairline-data";
}

}  // namespace

int HeadlessCommand::Run(const HeadlessOptions& options) {
    engine::PrefsStore prefs(options.dataDir.empty() ? UserDataFolder()
                                                     : std::filesystem::path(options.dataDir));
    engine::Application::SetPreferences(&prefs);
    {
        engine::GameLoop loop;
        loop.GetWorld().RegisterScene("Empty", [](engine::Scene&) {});
        loop.GetWorld().LoadScene("Empty");
        engine::HeadlessDriver(loop).RunFrames(options.frames);
        engine::Application::Quit();
    }
    engine::Application::SetPreferences(nullptr);
    return 0;
}
