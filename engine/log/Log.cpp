/*
 * Sends each line to the current sink or, while that is empty, to stderr. Writing and swapping
 * sinks share one mutex, so a sink is not replaced while it runs. A capture installs itself as the
 * sink and puts the earlier one back on destruction, so nested captures must end in reverse order
 * of creation.
 */
#include "Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// The ad network raises its events on its own thread, so lines may come from two threads.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Held while the sink runs as well, and the mutex is not recursive: a sink must not log or
    // call SetSink itself.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    std::swap(CurrentSink(), sink);
    return sink;
}

// The sink holds this object's address. entries is declared before previous, so it already exists
// when the sink that fills it is installed.
LogCapture::LogCapture()
    : previous(Log::SetSink([this](LogLevel level, std::string_view text) {
          entries.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogEntry& entry : entries) {
        if (entry.level == level && entry.text.find(text) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
