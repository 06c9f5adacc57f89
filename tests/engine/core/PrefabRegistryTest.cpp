// Listing the templates registered in a folder.
#include "engine/core/PrefabRegistry.h"

#include <gtest/gtest.h>

namespace {

// Registers slash-separated paths out of order and checks that a folder query gives back just the
// entries one level below that folder, sorted by name, with or without a slash at its end.
TEST(PrefabRegistryFolders, PathsInAreTheDirectEntriesOfTheFolderInNameOrder) {
    engine::PrefabRegistry prefabs;
    for (const char* path :
         {"Fx/spark", "Fx/Big/boom", "Fx/arrow", "Fxtra/glow", "Fx", "fx/dim", "Top", "Fx/"}) {
        prefabs.Register(path, [](engine::GameObject&) {});
    }
    // "Fx/Big/boom" lies one level too deep, "Fxtra/glow" merely shares the first letters, and
    // "fx/dim" differs in case, so none of them belongs here.
    const std::vector<std::string> fx{"Fx/", "Fx/arrow", "Fx/spark"};
    EXPECT_EQ(prefabs.PathsIn("Fx"), fx);
    EXPECT_EQ(prefabs.PathsIn("Fx/"), fx);
    EXPECT_EQ(prefabs.PathsIn("Fx/Big"), (std::vector<std::string>{"Fx/Big/boom"}));
    EXPECT_EQ(prefabs.PathsIn(""), (std::vector<std::string>{"Fx", "Top"}));
    EXPECT_TRUE(prefabs.PathsIn("Missing").empty());
}

}  // namespace
