/*
 * Runs a component's hooks behind a few flags. The private entry points note in awoken, started or
 * enableNotified that a hook is due or done, then call it through Guarded, which logs an escaping
 * exception instead of passing it on. Each of these flags changes before its hook runs, so a hook
 * that throws or re-enters is not repeated.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // Without a live, active object the flag is just stored; Wake or GameObject::EnableTree reads
    // it later.
    if (!object || !object->IsLive() || !object->ActiveInHierarchy() || IsDestroyed()) {
        return;
    }
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsDestroyed() && object && object->ActiveInHierarchy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // With a null buffer the demangler allocates the result with malloc, hence std::free below. On
    // failure it returns null, which std::free accepts.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string readable = status == 0 ? demangled : mangled;
    std::free(demangled);
    return readable;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object || !object->IsLive() || !object->ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("Component::StartRoutine : " + RoutineOwnerName() +
                     " is not active; the routine does not start");
        return {};
    }
    return object->GetWorld()->Routines().Start(std::move(routine), this);
}

std::string Component::RoutineOwnerName() const {
    return TypeName() + " on '" + (object ? object->Name() : std::string("?")) + "'";
}

void Component::ReportThrow(const char* hook, const std::exception_ptr& error) const {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + RoutineOwnerName() + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of " + RoutineOwnerName() +
                   " threw a non-standard exception");
    }
}

void Component::Wake(bool activeInHierarchy) {
    // Awake runs even in an inactive object, while OnEnable waits for activation. The flags are
    // read after Awake because that hook may have disabled or destroyed the component.
    if (!awoken) {
        awoken = true;
        Guarded("Awake", [this] { Awake(); });
    }
    if (activeInHierarchy && enabled && !IsDestroyed()) {
        Enable();
    }
}

void Component::RunUpdate() {
    if (!started) {
        started = true;
        Guarded("Start", [this] { Start(); });
    }
    // Start may have disabled or destroyed it.
    if (updates && IsActiveAndEnabled()) {
        Guarded("Update", [this] { Update(); });
    }
}

void Component::RunLateUpdate() {
    Guarded("LateUpdate", [this] { LateUpdate(); });
}

void Component::RunDestroy() {
    // OnDisable comes before OnDestroy, and a component that never woke gets no OnDestroy.
    Disable();
    if (awoken) {
        Guarded("OnDestroy", [this] { OnDestroy(); });
    }
}

void Component::NotifyPause(bool paused) {
    Guarded("OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::NotifyFocus(bool focused) {
    Guarded("OnApplicationFocus", [this, focused] { OnApplicationFocus(focused); });
}

void Component::NotifyQuit() {
    Guarded("OnApplicationQuit", [this] { OnApplicationQuit(); });
}

bool Component::Receive(std::string_view message) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto handler = handlers.find(message);
    if (handler == handlers.end()) {
        return false;
    }
    Guarded(handler->first.c_str(), [this, &handler] { handler->second(*this); });
    return true;
}

}  // namespace engine
