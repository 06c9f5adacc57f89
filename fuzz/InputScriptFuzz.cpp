// Any text as an input script: Parse never crashes, a script's frames count from 1 and never
// go back, and an error names a line of the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "engine/input/InputScript.h"

namespace {

void CheckScript(const engine::InputScript& script) {
    std::uint64_t last = 1;
    for (const engine::ScriptedEvent& event : script.Events()) {
        if (event.frame < last) {
            std::abort();
        }
        last = event.frame;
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
