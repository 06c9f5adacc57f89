// Where the game keeps its preferences on this computer.
#pragma once

#include <filesystem>
#include <string>

/// The folder given with --data-dir, or else the platform's data folder for the game
/// (SDL's pref path: $XDG_DATA_HOME/pairline, else ~/.local/share/pairline on Linux), or,
/// on a system that has none, pairline-data in the working folder.
std::filesystem::path DataFolder(const std::string& chosen);
