/*
 * Finds a JSON document by its bare name and parses it. Load gets an asset-relative file name from
 * Find, hands it to Resources for the text and parses that, giving up at the first step that
 * fails. Nothing is cached, so each Load searches and reads the disk again.
 */
#include "engine/resources/JsonAsset.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The asset folder's direct subfolders, sorted so that the search does not depend on the
// order the file system lists them in.
std::vector<std::string> SubfolderNames() {
    std::vector<std::string> names;
    std::error_code error;
    // Passing the error code makes a folder that cannot be opened yield an empty list instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetDir(), error)) {
        if (entry.is_directory(error)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsFile(const std::string& assetName) {
    std::error_code error;
    return std::filesystem::is_regular_file(Resources::Path(assetName), error);
}

}  // namespace

std::optional<std::string> JsonAsset::Find(std::string_view name) {
    const std::string fileName = std::string(name) + ".json";
    // The asset folder itself wins over its subfolders; if only "a" and "b" hold the file, the one
    // in "a" is taken.
    if (IsFile(fileName)) {
        return fileName;
    }
    for (const std::string& folder : SubfolderNames()) {
        std::string candidate = folder + "/" + fileName;
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> JsonAsset::Load(std::string_view name) {
    const std::optional<std::string> file = Find(name);
    if (!file) {
        Log::Error("JsonAsset::Load : no asset " + std::string(name) + ".json in " +
                   Resources::AssetDir().string());
        return std::nullopt;
    }
    const std::optional<std::string> text = Resources::ReadText(*file);
    // ReadText has already logged the failure, so no second message is added.
    if (!text) {
        return std::nullopt;
    }
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // catches.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Log::Error("JsonAsset::Load : " + *file + " is not valid JSON");
        return std::nullopt;
    }
    return document;
}

}  // namespace engine
