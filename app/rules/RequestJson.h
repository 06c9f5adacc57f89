// The JSON document of one request line, parsed within the rules' bound on its size.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

class RequestJson {
  public:
    /// The document of `line`, in time linear in its length. Throws RequestError for bad
    /// JSON and for a document of more than RulesLimits::jsonValues values, which is refused
    /// before any of it is built.
    static nlohmann::json Parse(std::string_view line);
};
