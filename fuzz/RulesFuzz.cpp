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

namespace {

// A search of the largest budget may rightly run for many seconds on a big board, which the
// fuzzer's time limit would report; a small budget still reaches every path of the op.
constexpr int64_t kFuzzSolveNodes = 20000;

// The line itself, or a "solve" request with its budget held to kFuzzSolveNodes.
std::string WithSmallSolveBudget(std::string_view line) {
    nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_object() || request.value("op", nlohmann::json()) != "solve") {
        return std::string(line);
    }
    const auto budget = request.find("budget");
    if (budget == request.end() ||
        (budget->is_number_integer() && budget->get<int64_t>() > kFuzzSolveNodes)) {
        request["budget"] = kFuzzSolveNodes;
    }
    return request.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = RulesRequest::Answer(WithSmallSolveBudget(line));
    if (answer.find('\n') != std::string::npos ||
        !nlohmann::json::parse(answer, nullptr, false).is_object()) {
        std::abort();
    }
    return 0;
}
