/*
 * Construction adds the flusher to the loop's steppers and destruction removes it, so the
 * registration lasts exactly as long as the object.
 */
#include "engine/app/PrefsFlusher.h"

#include "engine/core/GameLoop.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

PrefsFlusher::PrefsFlusher(GameLoop& loop, PrefsStore& store) : loop(loop), store(store) {
    loop.AddStepper(*this);
}

PrefsFlusher::~PrefsFlusher() {
    loop.RemoveStepper(*this);
}

void PrefsFlusher::Step(double /*deltaTime*/) {
    store.Tick(Time::Now());
}

}  // namespace engine
