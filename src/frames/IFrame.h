// A frame as its host sees it: flags, the four transitions and the listener to report to.
#pragma once

#include <any>

class IFrameListener;

class IFrame {
  public:
    /// Whether the back key and Pop may close it, and another frame's show may dismiss it.
    virtual bool Dismissable() const = 0;
    virtual void SetDismissable(bool value) = 0;
    /// While such a frame is the current one, no other frame can be shown.
    virtual bool IsTopFrame() const = 0;
    virtual void SetIsTopFrame(bool value) = 0;
    /// `data` is whatever the frame's kind expects from the caller; empty when none.
    virtual void Show(std::any data, bool animated) = 0;
    virtual void Dismiss(bool animated) = 0;
    virtual void Pause(bool animated) = 0;
    virtual void Resume(bool animated) = 0;
    /// Told when a transition completes; null for none.
    virtual IFrameListener* Listener() const = 0;
    virtual void SetListener(IFrameListener* value) = 0;

  protected:
    ~IFrame() = default;
};
