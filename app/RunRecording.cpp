#include "RunRecording.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "RecordedOptions.h"
#include "engine/core/Cloneable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

/// Hears the focus change between ticks, as the window's event pump and a headless run's
/// focus lines deliver it: it belongs to the tick that comes next.
class FocusRecorder : public engine::Cloneable<FocusRecorder> {
  public:
    engine::InputRecorder* recorder = nullptr;  // the recording's, which outlives this

  protected:
    void OnApplicationFocus(bool focused) override {
        recorder->Focus(engine::Time::FrameCount() + 1, focused);
    }
};

}  // namespace

std::unique_ptr<RunRecording> RunRecording::Open(const RunOptions& options) {
    assert(options.seed && "give the run a seed before recording it");
    std::ofstream file(options.recordFile, std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "pairline: cannot write the recording %s\n",
                     options.recordFile.c_str());
        return nullptr;
    }
    std::unique_ptr<RunRecording> recording(new RunRecording(std::move(file)));
    recording->recorder.Comment("A recorded run: pairline --headless --script THIS_FILE");
    recording->recorder.Comment(RecordedOptions::Comment(options.GameArguments()));
    return recording;
}

void RunRecording::RecordFocusOf(engine::World& world) {
    engine::GameObject& object = world.CreateObject("FocusRecorder");
    engine::GameObject::KeepAcrossLoads(object);
    object.AddComponent<FocusRecorder>().recorder = &recorder;
}

RunRecording::~RunRecording() {
    const std::string frames = std::to_string(engine::Time::FrameCount());
    recorder.Comment(RecordedOptions::Comment({"--frames", frames}));
}
