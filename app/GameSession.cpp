#include "GameSession.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "DataFolder.h"
#include "ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/input/InputScript.h"
#include "engine/random/Random.h"
#include "scenes/SceneCatalog.h"
#include "themes/ThemeResource.h"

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

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const RunOptions& options,
                                                engine::TextureStore& textures) {
    const std::optional<engine::InputScript> script = LoadScript(options.scriptFile);
    if (!script) {
        return nullptr;
    }
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    }
    std::unique_ptr<GameSession> session(new GameSession(options));
    script->QueueInto(session->input);
    // The network starts when the first screen initialises the ads.
    AdNetwork::Instance().SetMode(options.ads);
    ThemeResource::Load(textures).Initialize();
    engine::World& world = session->loop.GetWorld();
    SceneCatalog::RegisterAll(world);
    world.LoadScene(options.scene);
    return session;
}

GameSession::GameSession(const RunOptions& options) : prefs(DataFolder(options.dataDir)) {
    loop.SetInput(&dispatcher);
}

GameSession::~GameSession() {
    engine::Application::Quit();
    // No ad event may reach the game once its objects start to go.
    AdNetwork::Instance().Shutdown();
}

GameSession::PreferencesInstall::PreferencesInstall(engine::PrefsStore& store) {
    engine::Application::SetPreferences(&store);
}

GameSession::PreferencesInstall::~PreferencesInstall() {
    engine::Application::SetPreferences(nullptr);
}
