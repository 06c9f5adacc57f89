// Any text as an input script: Parse never crashes, a script's frames count from 1 and never
// go back (screenshots included), taps by name carry a name and cells count from 0, and an
// error names a line of the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "engine/input/InputScript.h"

namespace {

template <class Entries>
void CheckFrames(const Entries& entries) {
    std::uint64_t last = 1;
    for (const auto& entry : entries) {
        if (entry.frame < last) {
            std::abort();
        }
        last = entry.frame;
    }
}

void CheckTarget(const engine::InputEvent& event) {
    if (const auto* button = std::get_if<engine::ButtonTap>(&event);
        button && button->name.empty()) {
        std::abort();
    }
    if (const auto* cell = std::get_if<engine::CellTap>(&event);
        cell && (cell->row < 0 || cell->column < 0)) {
        std::abort();
    }
}

void CheckScript(const engine::InputScript& script) {
    CheckFrames(script.Events());
    CheckFrames(script.Screenshots());
    for (const engine::ScriptedEvent& event : script.Events()) {
        CheckTarget(event.event);
    }
    for (const engine::ScriptedScreenshot& screenshot : script.Screenshots()) {
        if (screenshot.file.empty()) {
            std::abort();
        }
    }
}

void CheckError(const engine::InputScriptError& error, std::string_view text) {
    const std::size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
    if (error.line < 1 || error.line > lines || error.message.empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::InputScript::ParseResult result = engine::InputScript::Parse(text);
    if (const auto* script = std::get_if<engine::InputScript>(&result)) {
        CheckScript(*script);
    } else {
        CheckError(std::get<engine::InputScriptError>(result), text);
    }
    return 0;
}
