// The version number of the configured language.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Zarn::Core {

class AppVersion {
  public:
    /// Version numbers by language.
    static const std::map<std::string, std::int32_t> VERSION;

    /// The version of the language named by the member "lang" of the resource
    /// "Config/config", read on first use. Throws std::out_of_range for a language without
    /// a version, and std::runtime_error when the document is missing or has no text "lang".
    static std::int32_t GetVersion();

  private:
    static std::optional<nlohmann::json> config;
};

}  // namespace Zarn::Core
