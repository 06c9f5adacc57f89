#include "GameSession.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <variant>

#include "DataFolder.h"
#include "FirstScene.h"
#include "ScriptText.h"
#include "ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/input/InputScript.h"
#include "engine/prefs/SmallFile.h"
#include "engine/random/Random.h"
#include "engine/render/FocusFrame.h"
#include "engine/render/SpriteAssets.h"
#include "engine/trace/Trace.h"
#include "scenes/SceneCatalog.h"
#include "themes/ThemeResource.h"

namespace {

/// The script of the options (empty without one), or nothing after saying what is wrong.
std::optional<engine::InputScript> LoadScript(const RunOptions& options) {
    const std::string& file = options.scriptFile;
    if (file.empty()) {
        return engine::InputScript();
    }
    const engine::SmallFile read = ScriptText::Read(file);
    if (read.status != engine::SmallFile::Status::Read) {
        std::fprintf(stderr, "pairline: cannot read the script %s (%s)\n", file.c_str(),
                     read.reason.c_str());
        return std::nullopt;
    }
    engine::InputScript::ParseResult parsed = engine::InputScript::Parse(read.text);
    if (const auto* error = std::get_if<engine::InputScriptError>(&parsed)) {
        std::fprintf(stderr, "pairline: %s: %s\n", file.c_str(), error->Describe().c_str());
        return std::nullopt;
    }
    auto& script = std::get<engine::InputScript>(parsed);
    // Only a headless run draws on a surface it can write out, or size as it likes.
    if (!options.headless && !script.Screenshots().empty()) {
        std::fprintf(stderr, "pairline: %s: screenshot needs --headless\n", file.c_str());
        return std::nullopt;
    }
    if (!options.headless && !script.Resizes().empty()) {
        std::fprintf(stderr, "pairline: %s: resize needs --headless\n", file.c_str());
        return std::nullopt;
    }
    if (!options.headless && !script.FocusChanges().empty()) {
        std::fprintf(stderr, "pairline: %s: focus needs --headless\n", file.c_str());
        return std::nullopt;
    }
    return std::move(script);
}

/// Starts the trace the options name, if any; false after saying why it cannot be written.
bool OpenTrace(const std::string& file) {
    std::string error;
    if (file.empty() || engine::Trace::Open(file, error)) {
        return true;
    }
    std::fprintf(stderr, "pairline: cannot write the trace %s (%s)\n", file.c_str(), error.c_str());
    return false;
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const RunOptions& options,
                                                engine::TextureStore& textures) {
    std::optional<engine::InputScript> script = LoadScript(options);
    if (!script || !OpenTrace(options.traceFile)) {
        return nullptr;
    }
    std::unique_ptr<RunRecording> recording;
    if (!options.recordFile.empty()) {
        recording = RunRecording::Open(options);
        if (!recording) {
            return nullptr;
        }
    }
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    }
    std::unique_ptr<GameSession> session(new GameSession(options, std::move(*script)));
    session->script.QueueInto(session->input);
    if (recording) {
        session->recording = std::move(recording);
        session->input.SetRecorder(&session->recording->Recorder());
    }
    // The network starts when the first screen initialises the ads.
    AdNetwork::Instance().SetMode(options.ads);
    ThemeResource::Load(textures);
    // Sprites loaded by resource path come from the store that draws them.
    engine::SpriteAssets::SetTextures(&textures);
    engine::World& world = session->loop.GetWorld();
    engine::FocusFrame::Create(world);
    if (session->recording) {
        session->recording->RecordFocusOf(world);
    }
    SceneCatalog::RegisterAll(world, &textures);
    FirstScene::Open(world, options);
    return session;
}

GameSession::GameSession(const RunOptions& options, engine::InputScript script)
    : prefs(DataFolder(options.dataDir)), script(std::move(script)) {
    loop.SetInput(&dispatcher);
    loop.AddObserver(buttons);
}

GameSession::~GameSession() {
    loop.RemoveObserver(buttons);
    engine::Application::Quit();
    // No ad event may reach the game once its objects start to go.
    AdNetwork::Instance().Shutdown();
    engine::Trace::Close();
    engine::SpriteAssets::SetTextures(nullptr);
}

GameSession::PreferencesInstall::PreferencesInstall(engine::PrefsStore& store) {
    engine::Application::SetPreferences(&store);
}

GameSession::PreferencesInstall::~PreferencesInstall() {
    engine::Application::SetPreferences(nullptr);
}
