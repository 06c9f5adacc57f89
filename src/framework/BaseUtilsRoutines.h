// Timed routines that only wait.
#pragma once

#include <string>

#include "engine/routine/Routine.h"

namespace Zarn::Core::BaseUtils {

/// Waits `seconds` of game time once, then ends.
engine::Routine WaitForSeconds(double seconds);
/// Waits one frame, then ends; the message is not printed.
engine::Routine AsyncPrint(std::string m);

}  // namespace Zarn::Core::BaseUtils
