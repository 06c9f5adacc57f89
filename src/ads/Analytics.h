// The hook the game reports player choices to, by event name.
#pragma once

#include <string_view>

/// Records analytics events. No analytics service is wired in, so an event goes nowhere;
/// callers may rely on the call returning at once and never failing.
class Analytics {
  public:
    static void LogEvent(std::string_view name) noexcept;
};
