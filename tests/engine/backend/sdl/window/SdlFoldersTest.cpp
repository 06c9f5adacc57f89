#include "engine/backend/sdl/window/SdlFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// The pref folder is tested through the game's data folder (tests/app/DataFolderTest).
TEST(SdlFolders, TheExecutableFolderIsThisProgramsWithoutATrailingSeparator) {
    EXPECT_EQ(SdlFolders::ExecutableFolder(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace engine
