// The game's page in the app store, which the pause popup rates and shares.
#pragma once

#include <string>

class StorePage {
  public:
    /// Setting: the store's product page address up to and including its query key "id=".
    static inline std::string addressPrefix = "https://play.google.com/store/apps/details?id=";

    /// The prefix followed by the package identifier the platform reports.
    static std::string Address();
    /// Opens the page with the platform's URL opener.
    static void Open();
};
