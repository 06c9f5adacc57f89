// Where the game keeps its preferences on this computer.
#pragma once

#include <filesystem>
#include <string>

/// The folder given with --data-dir, or else the user's data folder for the game
/// ($XDG_DATA_HOME/pairline, else ~/.local/share/pairline).
std::filesystem::path DataFolder(const std::string& chosen);
