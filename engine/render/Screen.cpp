/*
 * Keeps one size for the whole process behind a function-local static; a rejected size leaves the
 * previous one in force.
 */
#include "engine/render/Screen.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

Vec2& Current() {
    static Vec2 size{720.0f, 1280.0f};
    return size;
}

}  // namespace

Vec2 Screen::Size() {
    return Current();
}

void Screen::SetSize(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) {
        Log::Warning("Screen::SetSize : the size must be positive");
        return;
    }
    Current() = {width, height};
}

}  // namespace engine
