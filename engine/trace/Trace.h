// What happens in a run, one JSON object per line, for end-to-end tests and tools.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Off until Open(). Every line is one object that begins with "frame" (the tick it
/// happened in) and "event", followed by the event's fields in the order given, so that a
/// repeated run writes the same bytes. Lines are written as they happen: a run that
/// crashes keeps the trace up to its last event. Process-wide, for the main thread.
class Trace {
  public:
    /// An event's fields; kept in the order they were added.
    using Fields = nlohmann::ordered_json;

    /// Starts a trace in file, replacing it. False with the reason in error when the file
    /// cannot be opened for writing.
    static bool Open(const std::filesystem::path& file, std::string& error);
    /// Ends the trace; nothing is written after it.
    static void Close();
    static bool Enabled();

    /// The tick that events belong to from now on; the loop sets it as a tick begins.
    static void SetFrame(uint64_t frame);

    /// Writes one line when the trace is on. A write that fails is logged once and ends
    /// the trace, so a full disk costs the trace, not the game.
    static void Emit(std::string_view event, const Fields& fields = Fields::object());
};

}  // namespace engine
