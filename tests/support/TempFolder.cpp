/*
 * Makes a uniquely named folder under the system's temporary directory, and reads, writes and
 * lists files in it until the destructor removes it.
 */
#include "TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pairline-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder from " + pattern);
    }
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::filesystem::remove_all(path, error);
}

void TempFolder::Write(const std::string& name, const std::string& contents) const {
    std::ofstream(path / name, std::ios::binary | std::ios::trunc) << contents;
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream contents;
    contents << std::ifstream(path / name, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> TempFolder::NamesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    // A directory iterator gives entries in no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
