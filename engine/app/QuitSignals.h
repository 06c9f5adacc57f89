// The signals that end a process from outside, taken as the application's quit.
#pragma once

namespace engine {

/// SIGTERM (a kill, a shutdown), SIGINT (Ctrl+C) and SIGHUP (a closed terminal) become
/// Application::Quit, so that the game saves and the process ends normally. The handler
/// only notes the signal; the loop acts on it at the end of the tick under way.
class QuitSignals {
  public:
    /// Installs the handlers and the loop's quit check, for the rest of the process.
    static void Install();
    /// Quits the application when one of the signals has arrived. The loop calls it after
    /// each tick; a driver that waits without ticking calls it too.
    static void QuitIfReceived();
    /// The default handlers and no signal seen, for tests.
    static void Reset();
};

}  // namespace engine
