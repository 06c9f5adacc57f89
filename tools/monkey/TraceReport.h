// What a monkey session's trace says: slow ticks, the popups and dialogs left open, the quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Reads the trace of one run. The popups (the "frame" events) and the screens' dialogs
/// (the "dialog" events) count as open from shown to dismissed, or from open to closed, or
/// until the next scene; the pause dialog and the buy dialogs, which the back key cannot
/// close, do not count.
class TraceReport {
  public:
    /// `closingFrame`: the tick from which on the stack must have emptied at some moment,
    /// when the run lasted to `lastFrame`.
    static TraceReport Of(const std::filesystem::path& trace, uint64_t closingFrame,
                          uint64_t lastFrame);

    /// Every finding but the slow ticks: a stack that never emptied, a trace that cannot be
    /// read.
    const std::vector<std::string>& Findings() const { return findings; }
    /// The ticks that took longer than the run's --slow-frame-ms, with their ms.
    const std::map<uint64_t, double>& SlowTicks() const { return slowTicks; }
    /// The tick of the "quit" event; 0 when the trace has none.
    uint64_t QuitFrame() const { return quitFrame; }

  private:
    void Take(const std::string& line, uint64_t closingFrame);
    int OpenCount() const { return static_cast<int>(open.size()); }

    std::vector<std::string> findings;
    std::map<uint64_t, double> slowTicks;
    std::vector<std::string> open;  // the names of the popups and dialogs open
    bool emptiedWhileClosing = false;
    uint64_t quitFrame = 0;
};
