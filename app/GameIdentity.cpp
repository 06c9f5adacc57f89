/*
 * Locates the asset folder and hands it to the engine with the package identifier; on failure it
 * returns before setting either, so neither is half installed.
 */
#include "GameIdentity.h"

#include <cstdio>
#include <string>

#include "AssetFolder.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"

bool GameIdentity::Install() {
    std::string problem;
    const std::optional<std::filesystem::path> assets = AssetFolder::Locate(problem);
    if (!assets) {
        std::fprintf(stderr, "pairline: %s\n", problem.c_str());
        return false;
    }
    engine::Resources::SetAssetDir(*assets);
    engine::Application::SetPackageIdentifier(kPackageIdentifier);
    return true;
}
