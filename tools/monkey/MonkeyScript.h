// The random input of one monkey session, as an input script the game plays.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

/// A session's script: `events` random inputs from a seed, then the closing back keys.
/// Taps on buttons go through `tap K`, which the game resolves against the buttons it shows
/// at that tick, so one script plays a whole session without reading the screen first.
class MonkeyScript {
  public:
    /// Back keys after the random part, far enough apart for a dialog to shrink away.
    static constexpr int kClosingBacks = 3;
    static constexpr uint64_t kClosingGap = 36;

    MonkeyScript(uint64_t seed, int events);

    /// The script's lines, without the options comments.
    const std::string& Text() const { return text; }
    /// The tick of each random event, in order.
    const std::vector<uint64_t>& EventFrames() const { return eventFrames; }
    /// The tick of the first closing back key.
    uint64_t ClosingFrame() const { return closingFrame; }
    /// The tick the run stops after: the closing keys have had time to act.
    uint64_t LastFrame() const { return closingFrame + kClosingBacks * kClosingGap; }

  private:
    void AddEvent();
    void AddTap(int x, int y);
    void Line(uint64_t at, const std::string& command);
    uint64_t NextGap();
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    std::mt19937_64 random;
    std::discrete_distribution<int> kinds;  // of the kinds of event, by their weights
    std::string text;
    std::vector<uint64_t> eventFrames;
    uint64_t frame = 1;
    int width = 1280;
    int height = 720;
    bool focusLost = false;
    bool appPaused = false;
    uint64_t closingFrame = 0;
};
