// Whether the scene loader is between a load request and its end.
#pragma once

namespace Zarn::Core {

enum class SceneManagerState {
    Normal = 0,
    InTransition = 1,
};

}  // namespace Zarn::Core
