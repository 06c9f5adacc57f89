/*
 * Keeps the application-wide settings, records and backend hooks in one process-wide state. A URL
 * or clipboard text is recorded first and then handed to its hook, if one is set. Pause, focus and
 * quit are passed to the current game loop when there is one; the preferences store, if set, hears
 * of pausing and quitting after the loop.
 */
#include "engine/app/Application.h"

#include "engine/core/GameLoop.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/trace/Trace.h"

namespace engine {

namespace {

// The initial values here are also what Reset returns to: 60 frames per second, a vSync count of
// 1, running and focused, with no hooks and no store.
struct State {
    std::string packageIdentifier;  // given by the game at start-up
    std::vector<std::string> openedUrls;
    Application::UrlOpener opener;
    std::vector<std::string> clipboardTexts;
    Application::ClipboardWriter clipboard;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    bool paused = false;
    bool focused = true;
    PrefsStore* prefs = nullptr;  // owned by whoever booted the game
};

State& Current() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static State state;
    return state;
}

/// Records `value`, then hands it to the backend's `service`; the log says when there is
/// none (the value is only recorded) and when it refuses the value.
void RecordAndHandOver(std::vector<std::string>& record,
                       const std::function<bool(std::string_view)>& service, std::string_view value,
                       const char* missing, const char* refused) {
    // Recorded before the service is tried, so a value that is refused still appears in the
    // record.
    record.emplace_back(value);
    const std::string prefix = "Application::";
    if (!service) {
        Log::Info(prefix + missing + ", recorded " + std::string(value));
    } else if (!service(value)) {
        Log::Warning(prefix + refused + " " + std::string(value));
    }
}

}  // namespace

Platform Application::GetPlatform() {
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return Platform::IOS;
#else
    return Platform::Other;
#endif
}

const std::string& Application::PackageIdentifier() {
    return Current().packageIdentifier;
}

void Application::SetPackageIdentifier(std::string identifier) {
    Current().packageIdentifier = std::move(identifier);
}

void Application::OpenURL(std::string_view url) {
    State& state = Current();
    Trace::Emit("url", {{"address", url}});
    RecordAndHandOver(state.openedUrls, state.opener, url, "OpenURL : no URL opener",
                      "OpenURL : could not open");
}

const std::vector<std::string>& Application::OpenedUrls() {
    return Current().openedUrls;
}

void Application::SetUrlOpener(UrlOpener opener) {
    Current().opener = std::move(opener);
}

void Application::SetClipboardText(std::string_view text) {
    State& state = Current();
    RecordAndHandOver(state.clipboardTexts, state.clipboard, text,
                      "SetClipboardText : no clipboard", "SetClipboardText : could not copy");
}

const std::vector<std::string>& Application::ClipboardTexts() {
    return Current().clipboardTexts;
}

void Application::SetClipboardWriter(ClipboardWriter writer) {
    Current().clipboard = std::move(writer);
}

void Application::Quit() {
    // The loop traces its quit once, however many ask for it (a script's failed tap, the
    // game's own quit, then the session's at its end).
    if (GameLoop* loop = GameLoop::Current()) {
        loop->Quit();
    } else {
        // Without a loop nothing filters repeats, so each call traces a quit.
        Trace::Emit("quit");
    }
    // Comes after the loop's quit and runs on every call, with or without a loop.
    if (PrefsStore* prefs = Current().prefs) {
        prefs->OnQuit();
    }
}

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}
int Application::VSyncCount() {
    return Current().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    Current().vSyncCount = count;
}

void Application::SetPaused(bool paused) {
    State& state = Current();
    // A repeated report changes nothing, so components and store are notified only when the state
    // really flips.
    if (state.paused == paused) {
        return;
    }
    if (paused) {
        // Pausing a focused application gives the order focus lost, then paused, then store.
        // Resuming does not give the focus back; that takes its own SetFocused(true).
        SetFocused(false);
    }
    // Set before the notification, so a component that asks IsPaused while handling it gets the
    // new value.
    state.paused = paused;
    if (GameLoop* loop = GameLoop::Current()) {
        loop->NotifyPause(paused);
    }
    // After the components: they save the game into the store on pause.
    if (paused && state.prefs) {
        state.prefs->OnPause();
    }
}

bool Application::IsPaused() {
    return Current().paused;
}

void Application::SetFocused(bool focused) {
    State& state = Current();
    if (state.focused == focused) {
        return;
    }
    state.focused = focused;
    if (GameLoop* loop = GameLoop::Current()) {
        loop->NotifyFocus(focused);
    }
}

bool Application::IsFocused() {
    return Current().focused;
}

// Only the pointer is kept, so the store must outlive its use here or be replaced with null first.
void Application::SetPreferences(PrefsStore* store) {
    Current().prefs = store;
}

PrefsStore* Application::Preferences() {
    return Current().prefs;
}

void Application::Reset() {
    // Assigning over the state notifies neither loop nor store, and it empties the records in
    // place, so references handed out earlier stay valid but now see empty contents.
    Current() = State{};
}

}  // namespace engine
