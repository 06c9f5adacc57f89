/*
 * Keeps the dispatcher in a function-local static, so its map-resetting constructor runs once.
 */
#include "events/EventDispatcher.h"

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}
