// The trace: one ordered JSON object per line, tagged with its tick, and what the engine reports.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace {

using engine::Trace;

class TraceTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running without an open trace.
        ASSERT_TRUE(Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    }
    void TearDown() override { Trace::Close(); }

    // Closes the trace before reading, so that everything is in the file. Later events are not
    // recorded, so call it last.
    std::string Written() {
        Trace::Close();
        return folder.Read("trace.jsonl");
    }

    TempFolder folder;
};

// Giving b before a shows that the fields are not sorted.
TEST_F(TraceTest, WritesFrameAndEventFirstThenTheFieldsInTheirOrder) {
    Trace::SetFrame(7);
    Trace::Emit("pair", {{"b", 2}, {"a", 1}});
    Trace::Emit("quit");
    EXPECT_EQ(Written(),
              "{\"frame\":7,\"event\":\"pair\",\"b\":2,\"a\":1}\n"
              "{\"frame\":7,\"event\":\"quit\"}\n");
}

// A label may hold any bytes; the line must stay one valid JSON object.
TEST_F(TraceTest, TextThatIsNotUtf8IsReplacedNotThrown) {
    // The byte 0xff becomes the replacement character, EF BF BD in UTF-8. The line break is
    // escaped, so the record stays on one line.
    Trace::Emit("label", {{"text", std::string("a\xff\n")}});
    EXPECT_EQ(Written(), "{\"frame\":0,\"event\":\"label\",\"text\":\"a\xef\xbf\xbd\\n\"}\n");
}

TEST_F(TraceTest, NothingIsWrittenOnceClosed) {
    Trace::Close();
    EXPECT_FALSE(Trace::Enabled());
    Trace::Emit("quit");
    EXPECT_EQ(folder.Read("trace.jsonl"), "");
}

// The scene line carries frame 1 because the load is requested after the first tick, and the quit
// line carries frame 2. The ticks write no line of their own.
TEST_F(TraceTest, LoopTicksSceneLoadsAndQuitAreTraced) {
    engine::GameLoop loop;
    loop.GetWorld().RegisterScene("Board", [](engine::Scene&) {});
    loop.Tick(0.1);
    loop.GetWorld().LoadScene("Board");
    loop.Tick(0.1);
    engine::Application::Quit();
    EXPECT_EQ(Written(),
              "{\"frame\":1,\"event\":\"scene\",\"name\":\"Board\"}\n"
              "{\"frame\":2,\"event\":\"quit\"}\n");
}

// The parent folder does not exist and is not created. The reason comes back through the error
// string.
TEST(TraceOpen, ReportsAFileThatCannotBeWritten) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(Trace::Open(folder.Path() / "missing" / "trace.jsonl", error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(Trace::Enabled());
}

// On Linux /dev/full can be opened but refuses every write for lack of space. The failure must
// show in the event itself and not wait for the close.
TEST(TraceWrite, AFailedWriteIsLoggedAndEndsTheTrace) {
    std::string error;
    ASSERT_TRUE(Trace::Open("/dev/full", error)) << error;
    engine::LogCapture log;
    Trace::Emit("quit");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot write the trace"));
    EXPECT_FALSE(Trace::Enabled());
}

}  // namespace
