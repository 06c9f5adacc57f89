// A fresh folder for a probe's runs, under the system's temporary folder.
#pragma once

#include <filesystem>
#include <string>

/// Makes `<temp>/<prefix>.XXXXXX`; throws std::system_error when it cannot.
std::filesystem::path MakeWorkFolder(const std::string& prefix);
