#include "engine/backend/sdl/window/SdlFolders.h"

#include <SDL.h>

namespace engine {
namespace {

/// Takes over SDL's allocated answer; SDL ends its folders with a separator.
std::optional<std::filesystem::path> Adopt(char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(text);
    SDL_free(text);
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

std::optional<std::filesystem::path> SdlFolders::ExecutableFolder() {
    return Adopt(SDL_GetBasePath());
}

std::optional<std::filesystem::path> SdlFolders::PrefFolder(const std::string& organisation,
                                                            const std::string& application) {
    return Adopt(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
}

}  // namespace engine
