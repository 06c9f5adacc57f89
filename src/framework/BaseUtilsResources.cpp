/*
 * Finds resources by a path without extension, trying registered templates before files on disk.
 * JSON documents take a separate route: the engine locates the file, its text is read, and the
 * parsed value is returned. The mock getters all go through LoadMockJSON, which puts the JSON
 * folder in front of the name.
 */
#include "framework/BaseUtilsResources.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/GameLoop.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include "framework/BasePath.h"

namespace Zarn::Core::BaseUtils {
namespace {

bool HasTemplate(std::string_view path) {
    engine::GameLoop* loop = engine::GameLoop::Current();
    return loop && loop->GetWorld().Prefabs().Has(path);
}

// Resource paths carry no extension, so any file of that stem in the folder answers.
std::optional<std::string> AssetFileAt(std::string_view path) {
    // Splits at the last slash: "a/b/Hero" gives folder "a/b/" and stem "Hero". Without a slash
    // the folder is empty and the whole path is the stem.
    const std::size_t slash = path.rfind('/');
    const std::string folder(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
    const std::string_view stem = path.substr(folder.size());
    std::vector<std::string> matches;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty range instead of
    // throwing, and so ends as no match.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::Path(folder), error)) {
        if (entry.is_regular_file(error) && entry.path().stem().string() == stem) {
            matches.push_back(folder + entry.path().filename().string());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified, so the smallest name is taken to keep the choice stable:
    // "Hero.json" wins over "Hero.png".
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::optional<Resource> LoadResource(std::string_view path) {
    if (HasTemplate(path)) {
        // Current() cannot be null here, because HasTemplate is true only with a running loop.
        return Resource{engine::GameLoop::Current()->GetWorld().Prefabs().Load(path)};
    }
    if (std::optional<std::string> file = AssetFileAt(path)) {
        return Resource{std::move(*file)};
    }
    return std::nullopt;
}

std::optional<nlohmann::json> LoadJSONResource(std::string_view path) {
    const std::optional<std::string> file = engine::JsonAsset::Find(path);
    if (!file) {
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::Resources::ReadText(*file);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, which an empty file does too.
    // The text "null" is valid JSON and is returned as a null document.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        engine::Log::Error("BaseUtils::LoadJSONResource : " + *file + " is not JSON");
        return std::nullopt;
    }
    return document;
}

std::optional<nlohmann::json> LoadMockJSON(std::string_view path) {
    return LoadJSONResource(BasePath::GetJSONPath(path));
}

// Enemy and card ids share one folder, so equal ids load the same document.
std::optional<nlohmann::json> GetFakeEnemyData(std::string_view enemyId) {
    return LoadMockJSON(enemyId);
}

std::optional<nlohmann::json> GetFakePlayerCombatData(std::string_view cardId) {
    return LoadMockJSON(cardId);
}

std::optional<nlohmann::json> GetFakeBattleData() {
    return LoadMockJSON("mock_battle");
}

std::vector<nlohmann::json> JSONArrayToList(const nlohmann::json& data) {
    // Without this check a number would pass as a list of one element and an object as the list of
    // its values.
    if (!data.is_array()) {
        throw std::invalid_argument("BaseUtils::JSONArrayToList : not a JSON array");
    }
    return {data.begin(), data.end()};
}

}  // namespace Zarn::Core::BaseUtils
