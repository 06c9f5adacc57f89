// The resource folders of the framework, as paths in the packaged resources.
#pragma once

#include <string>
#include <string_view>

namespace Zarn::Core {

/// Each function names a folder (or a resource in it); a name argument is appended as
/// given. Paths carry no file extension.
class BasePath {
  public:
    static std::string GetGameContextPath();
    static std::string GetResourceBasePath();
    static std::string GetTemplateBasePath();
    static std::string GetLocalizedResourceBasePath();
    static std::string GetLocalizedTemplateBasePath();
    static std::string GetJSONPath(std::string_view name);
    /// No separator before the name: "…/Stage/StageMap3" for "3".
    static std::string GetStageMapPath(std::string_view name);
    static std::string GetCharacterPath(std::string_view name);
    static std::string GetBattleEffectPath(std::string_view name);
    static std::string GetSpriteCollectionPath(std::string_view name);
    static std::string GetProjectilePath(std::string_view name);
    static std::string GetDropItemPath(std::string_view name);
    static std::string GetLoadingIconPath(std::string_view name);
};

}  // namespace Zarn::Core
