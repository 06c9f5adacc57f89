/*
 * Picks a free name and creates the folder in one step through mkdtemp.
 */
#include "WorkFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

std::filesystem::path MakeWorkFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / (prefix + ".XXXXXX")).string();
    // Fills in the X's in place, so pattern then names the real folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot make a folder in " + base.string());
    }
    return pattern;
}
