// The scene's sound holder as a RippleButton sees it.
#pragma once

/// Implemented by the component that holds the game's sound effects (beside
/// engine::Component), so that buttons, which sit below the audio layer, can play its click.
class IClickSound {
  public:
    virtual ~IClickSound() = default;
    /// Plays the click once, over whatever plays.
    virtual void PlayClick() = 0;
};
