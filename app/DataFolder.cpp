#include "DataFolder.h"

#include <cstdlib>

std::filesystem::path DataFolder(const std::string& chosen) {
    if (!chosen.empty()) {
        return chosen;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "pairline";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "pairline";
    }
    return std::filesystem::current_path() / "pairline-data";
}
