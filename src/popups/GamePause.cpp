/*
 * A call that would not change the flag returns early, so repeated pauses leave a single trace
 * entry.
 */
#include "popups/GamePause.h"

#include "engine/trace/Trace.h"
#include "game/GameManager.h"

void SetGamePaused(bool isPause) {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr || manager->isPause == isPause) {
        return;
    }
    manager->isPause = isPause;
    engine::Trace::Emit("pause", {{"isPause", isPause}});
}
