/*
 * Keeps a single dispatcher alive and lets its Update start waiting routines on the game's thread,
 * at most one per tick.
 */
#include "ads/MainThreadDispatcher.h"

#include "engine/core/GameObject.h"
#include "themes/ThemeResource.h"

MainThreadDispatcher* MainThreadDispatcher::Instance = nullptr;
PendingRoutine MainThreadDispatcher::pendingRoutine;

void MainThreadDispatcher::Awake() {
    // Runs before the duplicate test, so a second dispatcher also makes this call.
    ThemeResource::Instance().Initialize();
    if (!Instance) {
        Instance = this;
    } else if (Instance != this) {
        engine::GameObject::Destroy(Object());
        return;
    }
    engine::GameObject::KeepAcrossLoads(Object());
}

void MainThreadDispatcher::Update() {
    if (std::optional<engine::Routine> routine = pendingRoutine.Take()) {
        StartRoutine(std::move(*routine));
    }
}

void MainThreadDispatcher::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the dispatcher that stays.
    if (Instance == this) {
        Instance = nullptr;
    }
}
