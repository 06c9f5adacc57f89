// A UI element the pointer can press and click.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/ScreenPoint.h"
#include "engine/input/ScreenRect.h"

namespace engine {

/// The part of a UI element that a PointerDispatcher hits. A subclass says where it is on
/// the screen and in which order it is drawn, and overrides the hooks it needs; each hook
/// gets the pointer's screen position. An exception escaping a hook is logged as an error
/// naming the object, and the game goes on.
class PointerTarget : public Component {
  public:
    /// The element's rectangle on the screen now.
    virtual ScreenRect ScreenBounds() const = 0;
    /// Higher is drawn later, over lower ones; the pointer hits the topmost.
    virtual int DrawOrder() const = 0;

    /// A target that is not interactable is passed over, as if absent.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// A press on it that turns into a drag (the pointer moved further than
    /// PointerDispatcher::kDragThreshold) ends without a click: true for targets inside
    /// something the drag moves, such as a scroll view.
    virtual bool DragCancelsClick() const { return false; }

  protected:
    PointerTarget() = default;
    PointerTarget(const PointerTarget&) = default;

    /// The pointer went down over this target, the topmost there.
    virtual void OnPointerDown(ScreenPoint /*position*/) {}
    /// The pointer that went down over this target went up, wherever that happened.
    virtual void OnPointerUp(ScreenPoint /*position*/) {}
    /// It went up over this target again, still the topmost there: a click, after
    /// OnPointerUp.
    virtual void OnPointerClick(ScreenPoint /*position*/) {}

  private:
    friend class PointerDispatcher;

    void SendDown(ScreenPoint position);
    void SendUp(ScreenPoint position);
    void SendClick(ScreenPoint position);

    bool interactable = true;
};

}  // namespace engine
