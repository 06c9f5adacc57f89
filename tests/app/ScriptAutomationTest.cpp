// Scripts that press buttons by name and take screenshots, through the built binary.
#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

struct AutomatedRun {
    ChildRun run;
    std::string trace;
};

/// Runs the ad test screen headless for 30 ticks with the ads failing at once, so that a
/// click on "Test.Rewarded" shows in the log as "Rewarded fail".
AutomatedRun RunAutomated(const TempFolder& folder, const std::string& script) {
    // The script has to be on disk before the child starts, because the command line passes just
    // its path.
    folder.Write("script.txt", script);
    ChildRun run = RunChild(PAIRLINE_BIN,
                            {"--headless", "--frames", "30", "--scene", "AdTest", "--ads", "fail",
                             "--seed", "7", "--data-dir", (folder.Path() / "data").string(),
                             "--script", (folder.Path() / "script.txt").string(), "--trace",
                             (folder.Path() / "trace.jsonl").string()},
                            "");
    // The trace is read after RunChild has returned the exit code, so it covers the run up to its
    // end, early or not.
    return {std::move(run), folder.Read("trace.jsonl")};
}

TEST(PairlineScript, PressClicksTheVisibleButtonOfThatName) {
    TempFolder pressed;
    const AutomatedRun run = RunAutomated(pressed, "frame 5 press Test.Rewarded\n");
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_NE(run.run.errors.find("Rewarded fail"), std::string::npos) << run.run.errors;
    // The match stops at the opening bracket of the rectangle: it pins the frame, the event and
    // Test.Banner as the first item, but leaves the coordinates free to change with the layout.
    EXPECT_NE(run.trace.find("{\"frame\":1,\"event\":\"buttons\",\"items\":[{\"name\":"
                             "\"Test.Banner\",\"rect\":["),
              std::string::npos)
        << run.trace;
    EXPECT_NE(run.trace.find("{\"name\":\"Test.Rewarded\",\"rect\":["), std::string::npos);

    // The control run: the same scene and seed without a press must not log the failure, which
    // ties the message above to the click.
    TempFolder idle;
    const AutomatedRun untouched = RunAutomated(idle, "");
    EXPECT_EQ(untouched.run.errors.find("Rewarded fail"), std::string::npos);
}

TEST(PairlineScript, PressWithNoSuchButtonEndsTheRunWithAnError) {
    TempFolder folder;
    // The press at frame 4 finds no button and ends the run, so the valid press at frame 6 must
    // never happen. The missing "Rewarded fail" and the quit event at frame 4 both show this.
    const AutomatedRun run =
        RunAutomated(folder, "frame 4 press Test.Missing\nframe 6 press Test.Rewarded\n");
    EXPECT_EQ(run.run.exitCode, 1);
    EXPECT_NE(run.run.errors.find("press: no visible button Test.Missing"), std::string::npos)
        << run.run.errors;
    EXPECT_EQ(run.run.errors.find("Rewarded fail"), std::string::npos);
    EXPECT_NE(run.trace.find("{\"frame\":4,\"event\":\"quit\"}"), std::string::npos) << run.trace;
}

TEST(PairlineScript, ScreenshotsAreWrittenAtTheirTickMidRun) {
    TempFolder folder;
    const std::string before = (folder.Path() / "before.png").string();
    const std::string after = (folder.Path() / "after.png").string();
    // One picture is taken before the press at frame 5 and one 15 ticks after it, so the two can
    // differ by the result text.
    const AutomatedRun run = RunAutomated(folder, "frame 2 screenshot " + before +
                                                      "\nframe 5 press Test.Rewarded\n"
                                                      "frame 20 screenshot " +
                                                      after + "\n");
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::string first = folder.Read("before.png");
    const std::string second = folder.Read("after.png");
    // The hex escape ends at P, which is no hex digit, so the literal is four bytes: 0x89, P, N,
    // G, the start of the PNG signature.
    EXPECT_EQ(first.substr(0, 4), "\x89PNG");
    // The result text reads "Rewarded fail" only in the second.
    EXPECT_NE(first, second);
}

TEST(PairlineScript, ARunWithASeedAScriptAndATraceRepeatsByteForByte) {
    const std::string script = "frame 3 press Test.Banner\nframe 5 press Test.Rewarded\n";
    TempFolder one;
    TempFolder two;
    // The two scripts differ in the screenshot path alone, since each run has its own folder; the
    // traces must match in spite of that.
    const AutomatedRun first = RunAutomated(
        one, script + "frame 12 screenshot " + (one.Path() / "shot.png").string() + "\n");
    const AutomatedRun second = RunAutomated(
        two, script + "frame 12 screenshot " + (two.Path() / "shot.png").string() + "\n");
    EXPECT_EQ(first.trace, second.trace);
    // Two empty traces would also compare equal, so the match above counts for something just with
    // this check.
    EXPECT_FALSE(first.trace.empty());
    EXPECT_EQ(one.Read("shot.png"), two.Read("shot.png"));
}

}  // namespace
