/*
 * Resolves asset names against one process-wide folder and reads files whole. The folder is looked
 * up at each call, so a change applies from the next one.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::filesystem::path& ChosenDir() {
    // Empty until set, which makes names resolve against the working directory.
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path Resources::AssetDir() {
    return ChosenDir();
}

void Resources::SetAssetDir(std::filesystem::path folder) {
    ChosenDir() = std::move(folder);
}

std::filesystem::path Resources::Path(std::string_view name) {
    return AssetDir() / std::filesystem::path(name);
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
    const std::filesystem::path file = Path(name);
    std::error_code error;  // a folder opens as a stream on some systems, so ask first
    std::ifstream input;
    if (std::filesystem::is_regular_file(file, error)) {
        // Binary mode keeps line endings as stored. A path that is not a regular file leaves the
        // stream closed, so one check covers both failures.
        input.open(file, std::ios::binary);
    }
    if (!input.is_open()) {
        Log::Error("Resources::ReadText : cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream content;
    content << input.rdbuf();
    return content.str();
}

}  // namespace engine
