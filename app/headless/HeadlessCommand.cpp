#include "HeadlessCommand.h"

#include "DataFolder.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/app/Application.h"
#include "engine/app/PrefsFlusher.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"

namespace {

/// The script of the options (empty without one), or nothing after saying what is wrong.
std::optional<engine::InputScript> LoadScript(const std::string& file) {
    if (file.empty()) {
        return engine::InputScript();
    }
    std::ifstream stream(file);
    std::ostringstream text;
    if (!stream || !(text << stream.rdbuf())) {
        std::fprintf(stderr, "pairline: cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    engine::InputScript::ParseResult parsed = engine::InputScript::Parse(text.str());
    if (const auto* error = std::get_if<engine::InputScriptError>(&parsed)) {
        std::fprintf(stderr, "pairline: %s: %s\n", file.c_str(), error->Describe().c_str());
        return std::nullopt;
    }
    return std::get<engine::InputScript>(std::move(parsed));
}

void RunTicks(const HeadlessOptions& options, const engine::InputScript& script,
              engine::PrefsStore& prefs) {
    engine::GameLoop loop;
    engine::PrefsFlusher flusher(loop, prefs);
    engine::Input input;
    engine::PointerDispatcher dispatcher(input, loop.GetWorld());
    loop.SetInput(&dispatcher);
    script.QueueInto(input);
    loop.GetWorld().RegisterScene("Empty", [](engine::Scene&) {});
    loop.GetWorld().LoadScene("Empty");
    engine::HeadlessDriver(loop).RunFrames(options.frames);
    engine::Application::Quit();
}

}  // namespace

int HeadlessCommand::Run(const HeadlessOptions& options) {
    const std::optional<engine::InputScript> script = LoadScript(options.scriptFile);
    if (!script) {
        return 2;
    }
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    }
    engine::PrefsStore prefs(DataFolder(options.dataDir));
    engine::Application::SetPreferences(&prefs);
    RunTicks(options, *script, prefs);
    engine::Application::SetPreferences(nullptr);
    return 0;
}
