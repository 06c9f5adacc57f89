/*
 * Serves texts by key through one shared instance, which is created on first use and which the
 * static GetText forwards to.
 */
#include "framework/Localization.h"

namespace Zarn::Core {

Localization& Localization::Instance() {
    static Localization _instance;
    return _instance;
}

std::string Localization::GetText(std::string_view key, const nlohmann::json& data,
                                  float threshold) {
    return Instance().GetLocalizedText(key, data, threshold);
}

engine::Routine Localization::Load() {
    co_await engine::NextFrame{};
}

std::string Localization::GetLocalizedText(std::string_view key, const nlohmann::json& /*data*/,
                                           float /*threshold*/) const {
    // The key comes back marked with a star: "play" gives "*play".
    return "*" + std::string(key);
}

}  // namespace Zarn::Core
