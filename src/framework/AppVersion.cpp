/*
 * Looks up the version number of the configured language, keeping the configuration after the
 * first successful read.
 */
#include "framework/AppVersion.h"

#include <stdexcept>

#include "framework/BaseUtilsResources.h"

namespace Zarn::Core {

const std::map<std::string, std::int32_t> AppVersion::VERSION{{"en", 20160406}};

std::optional<nlohmann::json> AppVersion::config;

std::int32_t AppVersion::GetVersion() {
    if (!config) {
        config = BaseUtils::LoadJSONResource("Config/config");
    }
    // contains is tested before the indexer, which on a non-const JSON object would insert a
    // missing "lang" as null.
    if (!config || !config->contains("lang") || !(*config)["lang"].is_string()) {
        config.reset();  // read again next time: the document may appear
        throw std::runtime_error("AppVersion::GetVersion : no text \"lang\" in Config/config");
    }
    return VERSION.at((*config)["lang"].get<std::string>());
}

}  // namespace Zarn::Core
