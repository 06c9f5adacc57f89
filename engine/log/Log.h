// The engine's log: information, warnings and errors, to stderr unless captured.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Process-wide log. Lines go to stderr as "[info] text", "[warning] text", "[error] text",
/// or, while a LogCapture exists, to that capture instead.
class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Where lines go; an empty sink restores stderr. Used by LogCapture.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static Sink SetSink(Sink sink);
};

/// One captured line.
struct LogEntry {
    LogLevel level;
    std::string text;
};

/// Collects every line logged during its lifetime, for tests; restores the previous sink
/// when it goes.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    /// True when some line of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries.clear(); }

  private:
    std::vector<LogEntry> entries;
    Log::Sink previous;
};

}  // namespace engine
