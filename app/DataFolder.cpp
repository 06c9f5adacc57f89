#include "DataFolder.h"

#include "engine/backend/sdl/window/SdlFolders.h"

std::filesystem::path DataFolder(const std::string& chosen) {
    if (!chosen.empty()) {
        return chosen;
    }
    // No organisation: on Linux the folder stays where earlier versions kept the saves.
    if (auto folder = engine::SdlFolders::PrefFolder("", "pairline")) {
        return *folder;
    }
    return std::filesystem::current_path() / "pairline-data";
}
