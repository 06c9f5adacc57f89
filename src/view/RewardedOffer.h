// The offer of a rewarded video when the player has no hint or shuffle left.
#pragma once

#include <functional>
#include <string_view>

class YesNoPopup;

/// Fills the screen's yes/no popup anew on every call; it keeps no state of its own.
class RewardedOffer {
  public:
    /// The one icon the yes/no popup shows.
    enum class Icon { Hint, Refresh, Item };
    /// The analytics events of a watched and of a declined video.
    struct Reports {
        std::string_view watched;
        std::string_view declined;
    };

    /// Shows exactly `icon` of the three on the popup; nothing without a popup.
    static void ShowIcon(YesNoPopup* popup, Icon icon);
    /// With a video loaded, asks to watch one; a watched video unpauses the game, runs
    /// `reward` and reports. Otherwise tells that no video loaded, and grants nothing.
    static void Open(Icon icon, Reports reports, std::function<void()> reward);

    /// Where the reports go: the analytics hook, unless a test listens instead.
    static inline void (*report)(std::string_view name) noexcept = nullptr;

  private:
    static void Report(std::string_view name);
};
