/*
 * Each coroutine suspends once and ends; the engine:: prefix selects the awaitable, not the
 * function of the same name.
 */
#include "framework/BaseUtilsRoutines.h"

namespace Zarn::Core::BaseUtils {

engine::Routine WaitForSeconds(double seconds) {
    co_await engine::WaitForSeconds{seconds};
}

engine::Routine AsyncPrint(std::string /*m*/) {
    co_await engine::NextFrame{};
}

}  // namespace Zarn::Core::BaseUtils
