/*
 * Runs a target's pointer hooks behind a barrier for exceptions. Each Send method wraps its hook
 * in a lambda for CallHook, which turns whatever escapes into one error line with the hook, the
 * owner and the reason.
 */
#include "engine/input/PointerTarget.h"

#include <exception>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

namespace {

void LogThrow(const PointerTarget& target, const char* hook, std::string_view what) {
    std::string text = hook;
    text += " of ";
    text += target.RoutineOwnerName();
    text += " threw: ";
    text += what;
    Log::Error(text);
}

// Returns normally after a throw, so a failed OnPointerUp does not by itself keep the dispatcher
// from going on to the click.
template <class F>
void CallHook(const PointerTarget& target, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // Gives a line such as "OnPointerUp of NAME threw: REASON".
        LogThrow(target, hook, e.what());
    } catch (...) {
        LogThrow(target, hook, "a non-standard exception");
    }
}

}  // namespace

void PointerTarget::SendDown(ScreenPoint position) {
    CallHook(*this, "OnPointerDown", [&] { OnPointerDown(position); });
}

void PointerTarget::SendUp(ScreenPoint position) {
    CallHook(*this, "OnPointerUp", [&] { OnPointerUp(position); });
}

void PointerTarget::SendClick(ScreenPoint position) {
    CallHook(*this, "OnPointerClick", [&] { OnPointerClick(position); });
}

}  // namespace engine
