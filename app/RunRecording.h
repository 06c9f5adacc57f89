// The file --record names, which a run writes its input to as it plays.
#pragma once

#include <fstream>
#include <memory>

#include "RunOptions.h"
#include "engine/input/InputRecorder.h"

namespace engine {
class World;
}

/// The recording of one run: the options that decide its game first (RecordedOptions),
/// then every input event as the run takes it, and, once the run ends, the ticks it ran.
/// `pairline --headless --script FILE` plays it to the same game.
class RunRecording {
  public:
    /// Null, after a message on stderr, when the file cannot be written. A run recorded
    /// without a seed cannot be repeated, so `options` must have one.
    static std::unique_ptr<RunRecording> Open(const RunOptions& options);
    /// Writes the number of ticks run.
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    engine::InputRecorder& Recorder() { return recorder; }
    /// From now on the window's focus changes in `world` are recorded too, so that a headless
    /// replay gives them back. They come between ticks only, so the recording must outlive
    /// the ticks run, not the world's teardown (whose end resets the frame count it writes).
    void RecordFocusOf(engine::World& world);

  private:
    explicit RunRecording(std::ofstream file) : file(std::move(file)) {}

    std::ofstream file;
    engine::InputRecorder recorder{file};
};
