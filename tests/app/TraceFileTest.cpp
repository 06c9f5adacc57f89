// `--trace FILE` of the built binary: what a run did, line by line, or a clear refusal.
#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

// Three headless frames are enough to get a first scene and a quit. The data folder lies inside
// the temporary folder too, so a run leaves nothing behind elsewhere.
ChildRun RunTraced(const TempFolder& folder, const std::string& trace) {
    return RunChild(PAIRLINE_BIN,
                    {"--headless", "--frames", "3", "--scene", "ThemeGallery", "--data-dir",
                     (folder.Path() / "data").string(), "--trace", trace},
                    "");
}

TEST(PairlineTrace, RecordsTheFirstSceneAndTheQuit) {
    TempFolder folder;
    const ChildRun run = RunTraced(folder, (folder.Path() / "trace.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string trace = folder.Read("trace.jsonl");
    // Position 0 makes the scene event the very first line, at frame 0. The quit may stand
    // anywhere after it.
    EXPECT_EQ(trace.find("{\"frame\":0,\"event\":\"scene\",\"name\":\"ThemeGallery\"}\n"), 0u)
        << trace;
    EXPECT_NE(trace.find("\"event\":\"quit\"}\n"), std::string::npos) << trace;
}

TEST(PairlineTrace, AFileThatCannotBeWrittenEndsTheRunAtOnce) {
    TempFolder folder;
    // The folder "missing" is not created by the test, so opening the trace file fails and the
    // system's reason must appear in the message.
    const std::string trace = (folder.Path() / "missing" / "trace.jsonl").string();
    const ChildRun run = RunTraced(folder, trace);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("pairline: cannot write the trace " + trace +
                              " (No such file or directory)"),
              std::string::npos)
        << run.errors;
}

}  // namespace
