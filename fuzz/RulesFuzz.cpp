// Any line as a `pairline rules` request: the answer is always one JSON object on one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board/Random.h"
#include "engine/random/Random.h"
#include "rules/RulesRequest.h"

// As the command does at start-up: the rules draw from the engine's random source.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Random::SetSource({&engine::Random::Range, &engine::Random::Seed});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = RulesRequest::Answer(line);
    if (answer.find('\n') != std::string::npos ||
        !nlohmann::json::parse(answer, nullptr, false).is_object()) {
        std::abort();
    }
    return 0;
}
