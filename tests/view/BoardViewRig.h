// A game screen for the board view's tests: a Leisure game (no clock) on a Normal board,
// its view with a camera, a card template, a line and two hidden markers with sprites,
// taps through Input and a pointer dispatcher, the sound holder on a recording device and the trace
// written to a temporary file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "board/Cell.h"
#include "board/Matrix.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PngSizeTextureStore.h"
#include "game/GameManager.h"
#include "view/MapUI.h"

namespace view_test {

class BoardViewRig {
  public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    /// The screen's objects, with the card template's textures from `textures`.
    explicit BoardViewRig(engine::TextureStore* textures = nullptr);
    ~BoardViewRig();
    BoardViewRig(const BoardViewRig&) = delete;
    BoardViewRig& operator=(const BoardViewRig&) = delete;

    /// Starts the game and runs it into EnterLevel, then replaces its board by `board`
    /// (the same size) and redraws the cards from it.
    void StartWith(const Matrix& board);
    /// A Normal board with only the given cells holding pictures.
    static Matrix Board(const std::vector<std::pair<Cell, int>>& pictures);

    /// A tap (down and up) at the centre of the cell, placed where the last "board" trace
    /// line says it is, then one tick.
    void Tap(const Cell& cell);
    void TapAt(float x, float y);

    engine::GameObject* Card(const Cell& cell) const;
    engine::Color FrameColor(const Cell& cell) const;
    int PlayedCount(std::string_view clip) const;
    /// The trace lines written so far with that event.
    std::vector<nlohmann::json> Events(std::string_view event) const;

    /// Installs the store and the audio device for as long as it lives; declared before the
    /// loop, so that the screen's objects still reach both when the loop goes.
    class Installed {
      public:
        Installed(engine::PrefsStore& store, engine::AudioDevice& device);
        ~Installed();
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

      private:
        engine::AudioDevice* previousDevice;
    };

    TempFolder folder;
    engine::NullAudioDevice device;
    engine::PrefsStore store{folder.Path()};
    Installed installed{store, device};
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::Input input;
    /// Polls the input and hands presses to UI targets, as a game screen does.
    engine::PointerDispatcher dispatcher{input, loop.GetWorld()};
    engine::Camera* camera = nullptr;
    MapUI* view = nullptr;
    GameManager* manager = nullptr;
    engine::LineRenderer* line = nullptr;

  private:
    std::filesystem::path TraceFile() const { return folder.Path() / "trace.jsonl"; }

    engine::PngSizeTextureStore ownTextures;
};

}  // namespace view_test
