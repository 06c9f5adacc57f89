// The version number of the shipped configuration's language.
#include "framework/AppVersion.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/resources/Resources.h"

namespace {

using Zarn::Core::AppVersion;

// Pins the version number that goes with the configured language, first against the shipped
// configuration and then against configurations written for the purpose. A language without a
// version is expected to end in std::out_of_range, and one that is not text, or is absent
// altogether, in std::runtime_error. The failing cases run in child processes, which turn the
// exception they catch into an exit code for the parent to compare.
TEST(AppVersion, ShippedConfigurationIsEnglishWithItsOnlyVersion) {
    EXPECT_EQ(AppVersion::VERSION.size(), 1u);
    EXPECT_EQ(AppVersion::GetVersion(), 20160406);
    EXPECT_EQ(AppVersion::GetVersion(), AppVersion::VERSION.at("en"));
}

// The configuration is read once per process, so each of these runs in a fresh one.
TEST(AppVersionOtherConfigurations, UnknownLanguageOrNoLanguageIsRefused) {
    // The threadsafe style starts the test binary again for each death test. The child goes
    // through this loop from its start and so writes its own configuration, under a folder named
    // after its own process id.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        const char* config;  // null: no configuration at all
        int exitCode;
    };
    const Case cases[] = {
        {"french", R"({"lang": "fr"})", 3},
        {"number", R"({"lang": 1})", 4},
        {"missing", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("pairline-version-" + std::to_string(::getpid()) + "-" + c.name);
        std::filesystem::create_directories(folder / "Config");
        if (c.config) {
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the child reads it.
            std::ofstream(folder / "Config" / "config.json") << c.config;
        }
        EXPECT_EXIT(
            {
                engine::Resources::SetAssetDir(folder);
                try {
                    static_cast<void>(AppVersion::GetVersion());
                } catch (const std::out_of_range&) {
                    // out_of_range derives from logic_error and not from runtime_error, so the two
                    // handlers cannot take each other's exceptions. A call that returns normally
                    // ends in exit code 0, which no case expects.
                    std::exit(3);
                } catch (const std::runtime_error&) {
                    std::exit(4);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(c.exitCode), "");
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
