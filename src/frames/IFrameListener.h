// What a frame tells whoever shows it when a show, dismissal, pause or resume completes.
#pragma once

class MonoFrame;

/// Implemented by the frame host. Each call names the frame that completed the operation.
class IFrameListener {
  public:
    virtual void OnShown(MonoFrame& frame) = 0;
    virtual void OnDismissed(MonoFrame& frame) = 0;
    virtual void OnPaused(MonoFrame& frame) = 0;
    virtual void OnResumed(MonoFrame& frame) = 0;

  protected:
    ~IFrameListener() = default;
};
