// The lookup of texts by key; for now every text is its key marked with "*".
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace Zarn::Core {

/// Marks each looked-up key instead of translating it, so untranslated texts stand out.
class Localization {
  public:
    /// The one instance, made on first use.
    static Localization& Instance();
    /// Shorthand for Instance().GetLocalizedText.
    static std::string GetText(std::string_view key, const nlohmann::json& data = {},
                               float threshold = 0.0f);

    /// Waits one frame; there is nothing to load yet.
    engine::Routine Load();
    /// "*" followed by `key`, whatever `data` and `threshold` are.
    std::string GetLocalizedText(std::string_view key, const nlohmann::json& data,
                                 float threshold) const;

  private:
    Localization() = default;
};

}  // namespace Zarn::Core
