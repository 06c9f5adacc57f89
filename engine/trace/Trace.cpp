/*
 * Writes events as JSON lines to one process-wide file, whose pointer is also the on/off switch:
 * while it is null, Emit returns at once.
 */
#include "engine/trace/Trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::FILE* output = nullptr;
uint64_t currentFrame = 0;

}  // namespace

bool Trace::Open(const std::filesystem::path& file, std::string& error) {
    // The earlier trace is closed first, so a failed open leaves tracing off.
    Close();
    output = std::fopen(file.c_str(), "w");
    if (output == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    currentFrame = 0;
    return true;
}

void Trace::Close() {
    if (output != nullptr) {
        std::fclose(output);
        output = nullptr;
    }
}

bool Trace::Enabled() {
    return output != nullptr;
}

void Trace::SetFrame(uint64_t frame) {
    currentFrame = frame;
}

void Trace::Emit(std::string_view event, const Fields& fields) {
    if (output == nullptr) {
        return;
    }
    // These two go in first because the ordered object keeps insertion order. A field named
    // "frame" or "event" would replace the value in place.
    Fields line = {{"frame", currentFrame}, {"event", event}};
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    // Replaced, not thrown: a label may carry text that is not UTF-8.
    const std::string text = line.dump(-1, ' ', false, Fields::error_handler_t::replace) + "\n";
    // fputs may only fill the buffer, so the flush is checked too: a full disk can show up there
    // first.
    if (std::fputs(text.c_str(), output) == EOF || std::fflush(output) != 0) {
        Log::Error(std::string("Trace : cannot write the trace (") + std::strerror(errno) +
                   "); tracing stops");
        Close();
    }
}

}  // namespace engine
