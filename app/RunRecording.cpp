#include "RunRecording.h"

#include <cassert>
#include <cstdio>
#include <string>

#include "RecordedOptions.h"
#include "engine/core/Time.h"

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

RunRecording::~RunRecording() {
    const std::string frames = std::to_string(engine::Time::FrameCount());
    recorder.Comment(RecordedOptions::Comment({"--frames", frames}));
}
