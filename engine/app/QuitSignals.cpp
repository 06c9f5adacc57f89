#include "engine/app/QuitSignals.h"

#include <csignal>

#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"

namespace engine {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;

// Only what is safe in a signal handler: the loop does the rest.
void NoteSignal(int /*number*/) {
    received = 1;
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // A read or write under way goes on; the quit waits for the end of the tick.
    action.sa_flags = SA_RESTART;
    for (const int number : kQuitSignals) {
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

void QuitSignals::Install() {
    SetHandlers(NoteSignal);
    GameLoop::SetQuitCheck(QuitIfReceived);
}

void QuitSignals::QuitIfReceived() {
    if (received != 0) {
        Application::Quit();
    }
}

void QuitSignals::Reset() {
    SetHandlers(SIG_DFL);
    GameLoop::SetQuitCheck(nullptr);
    received = 0;
}

}  // namespace engine
