// The application as the game sees it: platform, identity, URLs, the clipboard, quitting, frame
// pacing and the pause, resume and quit notices.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefsStore;

enum class Platform { Android, IOS, Other };

/// Process-wide application state. The notices reach every enabled component on an active
/// object of the current loop (OnApplicationPause, OnApplicationFocus, OnApplicationQuit) and the
/// preferences store, which writes its file on pause and on quit.
class Application {
  public:
    /// The platform this build runs on.
    static Platform GetPlatform();

    /// The store identifier of the game (used for the store page and sharing), as the game
    /// gives it at start-up; empty until then.
    static const std::string& PackageIdentifier();
    static void SetPackageIdentifier(std::string identifier);

    /// Opens a URL with the platform's opener. Without one (headless runs, tests) the URL is
    /// only recorded; the log says so.
    static void OpenURL(std::string_view url);
    /// Every URL asked for since the start or the last Reset, opened or not.
    static const std::vector<std::string>& OpenedUrls();
    using UrlOpener = std::function<bool(std::string_view)>;
    /// Installed by a backend that can open URLs; an empty opener removes it.
    static void SetUrlOpener(UrlOpener opener);

    /// Puts text on the system clipboard. Without a clipboard (headless runs, tests) the
    /// text is only recorded; the log says so.
    static void SetClipboardText(std::string_view text);
    /// Every text put on the clipboard since the start or the last Reset, copied or not.
    static const std::vector<std::string>& ClipboardTexts();
    using ClipboardWriter = std::function<bool(std::string_view)>;
    /// Installed by a backend that has a clipboard; an empty writer removes it.
    static void SetClipboardWriter(ClipboardWriter writer);

    /// Asks the current loop to stop after this tick; components hear OnApplicationQuit and
    /// the preferences are written.
    static void Quit();

    /// Frames per second the backend aims for; -1 for as fast as possible.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Vertical blanks to wait per frame: 0 off, 1 on.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// The application went to the background (true) or came back (false). Repeated notices
    /// of the same state are ignored.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// The window lost (false) or regained (true) the focus; a pause loses it too, as some
    /// systems minimise without a focus event. Repeated notices of the same state are
    /// ignored; the components hear OnApplicationFocus.
    static void SetFocused(bool focused);
    static bool IsFocused();

    /// The game's preference store, which pause and quit flush; borrowed, null for none.
    static void SetPreferences(PrefsStore* store);
    static PrefsStore* Preferences();

    /// Back to the start-up state, for tests and a new boot.
    static void Reset();
};

}  // namespace engine
