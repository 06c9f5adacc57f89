/*
 * Builds resource paths by plain concatenation, mostly on top of the common template folder.
 * Nothing here checks that a path exists or tidies its separators, so each prefix must bring its
 * own slash.
 */
#include "framework/BasePath.h"

namespace Zarn::Core {
namespace {

// Each prefix ends in a slash because Join adds none: "lang/common/" and "Templates/" give
// "lang/common/Templates/".
constexpr std::string_view kCommon = "lang/common/";
constexpr std::string_view kLocalized = "lang/";
constexpr std::string_view kTemplates = "Templates/";

// Copies its parts into a new string, so a temporary such as the result of GetTemplateBasePath()
// may be passed as a view.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string path(a);
    path.append(b).append(c);
    return path;
}

}  // namespace

std::string BasePath::GetGameContextPath() {
    return "Scenes/GameContext";
}

std::string BasePath::GetResourceBasePath() {
    return std::string(kCommon);
}

std::string BasePath::GetTemplateBasePath() {
    return Join(kCommon, kTemplates);
}

std::string BasePath::GetLocalizedResourceBasePath() {
    return std::string(kLocalized);
}

std::string BasePath::GetLocalizedTemplateBasePath() {
    return Join(kLocalized, kTemplates);
}

// JSON paths start at "JSON/", outside the language folders.
std::string BasePath::GetJSONPath(std::string_view name) {
    return Join("JSON/", name);
}

std::string BasePath::GetStageMapPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Stage/StageMap", name);
}

// An empty name gives the folder itself with its trailing slash, here and in the similar functions
// below; preloading relies on this for effects and projectiles.
std::string BasePath::GetCharacterPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Characters/", name);
}

std::string BasePath::GetBattleEffectPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Battle/Effects/", name);
}

std::string BasePath::GetSpriteCollectionPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "SpriteCollections/", name);
}

std::string BasePath::GetProjectilePath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Projectiles/", name);
}

std::string BasePath::GetDropItemPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "DropItems/", name);
}

std::string BasePath::GetLoadingIconPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "LoadingIcon/", name);
}

}  // namespace Zarn::Core
