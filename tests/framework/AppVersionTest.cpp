// The version number of the shipped configuration's language.
#include "framework/AppVersion.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Core::AppVersion;

TEST(AppVersion, ShippedConfigurationIsEnglishWithItsOnlyVersion) {
    EXPECT_EQ(AppVersion::VERSION.size(), 1u);
    EXPECT_EQ(AppVersion::GetVersion(), 20160406);
    EXPECT_EQ(AppVersion::GetVersion(), AppVersion::VERSION.at("en"));
}

}  // namespace
