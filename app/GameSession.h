// What every run of the game sets up around its loop, in a window or headless.
#pragma once

#include <memory>
#include <vector>

#include "RunOptions.h"
#include "RunRecording.h"
#include "engine/app/PrefsFlusher.h"
#include "engine/core/GameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ButtonTracker.h"

namespace engine {
class TextureStore;
}

/// The preferences, the loop, the input with its script and the named buttons it can
/// press, the card themes and the first scene, and the ad network's mode. Ending the session quits
/// the game: components hear OnApplicationQuit, the ad network's thread is stopped and joined, and
/// the preferences are written.
class GameSession {
  public:
    /// Null, after a message on stderr, when the input script cannot be used (a window
    /// run's script cannot take screenshots) or the recording cannot be written. The themes'
    /// pictures come from `textures`, which must outlive every frame drawn with them. The
    /// engine must know the game's asset folder first (GameIdentity::Install).
    static std::unique_ptr<GameSession> Start(const RunOptions& options,
                                              engine::TextureStore& textures);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::GameLoop& Loop() { return loop; }
    engine::Input& GetInput() { return input; }
    /// The pictures the script asks for, for a headless run to take.
    const std::vector<engine::ScriptedScreenshot>& Screenshots() const {
        return script.Screenshots();
    }
    /// The window sizes the script asks for, for a headless run to take.
    const std::vector<engine::ScriptedResize>& Resizes() const { return script.Resizes(); }
    /// The focus changes the script asks for, for a headless run to carry out.
    const std::vector<engine::ScriptedFocus>& FocusChanges() const { return script.FocusChanges(); }

  private:
    GameSession(const RunOptions& options, engine::InputScript script);

    /// Makes the store the application's for as long as the loop lives: the objects that
    /// go with the loop (a game manager saving its game) still write into it.
    struct PreferencesInstall {
        explicit PreferencesInstall(engine::PrefsStore& store);
        ~PreferencesInstall();
    };

    engine::PrefsStore prefs;
    engine::InputScript script;
    PreferencesInstall installed{prefs};
    engine::GameLoop loop;
    engine::PrefsFlusher flusher{loop, prefs};
    /// What --record asks for, if anything; it outlives the input that writes to it.
    std::unique_ptr<RunRecording> recording;
    engine::Input input;
    engine::PointerDispatcher dispatcher{input, loop.GetWorld()};
    engine::ButtonTracker buttons{input.Targets()};
};
