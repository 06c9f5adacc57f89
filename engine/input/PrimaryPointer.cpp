/*
 * Decides which mouse and touch events drive the single pointer. RoleOf judges an event against
 * the current holder and the set of fingers down without changing either; Record applies the same
 * judgement and then updates both. An event's role therefore has to be asked for before it is
 * recorded.
 */
#include "engine/input/PrimaryPointer.h"

namespace engine {

namespace {

constexpr int64_t kPrimaryButton = 0;

}  // namespace

PointerRole PrimaryPointer::RoleOf(const PointerEvent& event) const {
    return event.device == PointerDevice::Mouse ? MouseRole(event) : TouchRole(event);
}

void PrimaryPointer::Record(const PointerEvent& event) {
    // Taken before the finger set changes: with the new finger already inserted, TouchRole would
    // find the set non-empty and no touch could become a press.
    const PointerRole role = RoleOf(event);
    // Ignored fingers are kept in the set too. If fingers 1 and 2 go down and 1 lifts, the holder
    // is gone but 2 remains, so a third finger is ignored until 2 has lifted as well.
    if (event.device == PointerDevice::Touch) {
        if (event.action == PointerAction::Down) {
            fingersDown.insert(event.id);
        } else if (event.action == PointerAction::Up) {
            fingersDown.erase(event.id);
        }
    }
    if (role == PointerRole::Press) {
        holder = Holder{event.device, event.id};
    } else if (role == PointerRole::Release) {
        holder.reset();
    }
}

bool PrimaryPointer::HeldBy(PointerDevice device, int64_t id) const {
    return holder && holder->device == device && holder->id == id;
}

PointerRole PrimaryPointer::MouseRole(const PointerEvent& event) const {
    switch (event.action) {
        case PointerAction::Down:
            return !holder && event.id == kPrimaryButton ? PointerRole::Press
                                                         : PointerRole::Ignored;
        case PointerAction::Up:
            // Only the button that holds the pointer releases it; another button going up changes
            // nothing.
            return HeldBy(PointerDevice::Mouse, event.id) ? PointerRole::Release
                                                          : PointerRole::Ignored;
        case PointerAction::Move:
            // A free pointer follows the mouse, but while a finger holds it mouse moves are
            // dropped, so they cannot pull the pointer away from the touch.
            return !holder || holder->device == PointerDevice::Mouse ? PointerRole::Move
                                                                     : PointerRole::Ignored;
    }
    return PointerRole::Ignored;
}

PointerRole PrimaryPointer::TouchRole(const PointerEvent& event) const {
    switch (event.action) {
        case PointerAction::Down:
            return !holder && fingersDown.empty() ? PointerRole::Press : PointerRole::Ignored;
        case PointerAction::Up:
            return HeldBy(PointerDevice::Touch, event.id) ? PointerRole::Release
                                                          : PointerRole::Ignored;
        case PointerAction::Move:
            // Unlike the mouse, a finger has no hovering: it moves the pointer only while holding
            // it.
            return HeldBy(PointerDevice::Touch, event.id) ? PointerRole::Move
                                                          : PointerRole::Ignored;
    }
    return PointerRole::Ignored;
}

}  // namespace engine
