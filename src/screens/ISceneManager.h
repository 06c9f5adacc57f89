// What the game asks of the scene loader.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "flow/GeneralOptions.h"
#include "screens/LoadSceneMode.h"

class LoadingBar;

namespace Zarn::Core {

class ISceneManager {
  public:
    using Dictionary = std::map<std::string, std::any, std::less<>>;

    virtual engine::Routine Initialize(Dictionary options) = 0;
    /// Loads `sceneName` in place of the current scene and hands `options` (or an empty
    /// bag) to its screen. Run the routine on the shared runner, so that it outlives the
    /// caller's scene. `loadingBar` is borrowed and may be null.
    virtual engine::Routine LoadSceneAsync(std::string sceneName,
                                           std::optional<GeneralOptions> options,
                                           LoadSceneMode mode, LoadingBar* loadingBar) = 0;

  protected:
    ~ISceneManager() = default;
};

}  // namespace Zarn::Core
