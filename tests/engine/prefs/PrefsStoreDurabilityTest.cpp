// What is on disk after the process dies at the worst moment.
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "ChildTimeLimit.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::AtomicFile;
using engine::LogCapture;
using engine::PrefsStore;

class PrefsStoreDurability : public testing::Test {
  protected:
    TempFolder folder;
};

// A kill leaves the page cache alone, so this shows that Flush() has written everything
// before it returns; surviving a power cut is what the fsync is for, and no test sees it.
TEST_F(PrefsStoreDurability, FlushedValuesSurviveAKillRightAfter) {
    const pid_t child = ChildTimeLimit::ForkInOwnGroup();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PrefsStore store(folder.Path());
        store.SetInt("coins", 42);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Ada");
        const bool flushed = store.Flush();
        // Never flushed: seeing it later would mean the kill came after the destructor.
        store.SetInt("unflushed", 1);
        if (!flushed) {
            ::_exit(1);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(2);
    }
    const int status = ChildTimeLimit(child, "the flushing child").Wait();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child's flush failed";

    PrefsStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 42);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
    EXPECT_FALSE(reopened.HasKey("unflushed"));
}

// A crash after writing the temporary file but before the rename leaves it behind.
TEST_F(PrefsStoreDurability, StrayTempFileFromACrashIsIgnored) {
    {
        PrefsStore store(folder.Path());
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Flush());
    }
    const auto temp = AtomicFile::TempPathFor(folder.Path() / "prefs.json");
    folder.Write(temp.filename(), R"({"ints": {"coins": 2, "gems)");

    LogCapture log;
    PrefsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_TRUE(log.Entries().empty());

    store.SetInt("coins", 3);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(PrefsStore(folder.Path()).GetInt("coins"), 3);
}

}  // namespace
