// One request line of `pairline rules` and its answer line.
#pragma once

#include <string>
#include <string_view>

class RulesRequest {
  public:
    /// The compact JSON answer to one request line (no newline): the operation's answer
    /// object, or {"error": "..."} saying what is wrong with the request. Never throws.
    static std::string Answer(std::string_view line);

    /// The answer line {"error": what}.
    static std::string Error(const std::string& what);
};
