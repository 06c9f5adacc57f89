// Compiled into each test program that reads the shipped assets. The engine has no asset
// folder of its own, and a test program does not start the way the game does, so it takes
// the folder from PAIRLINE_ASSETS, which CTest sets to the source tree's.
#include <cstdlib>

#include "engine/resources/Resources.h"

namespace {

const bool installed = [] {
    if (const char* folder = std::getenv("PAIRLINE_ASSETS")) {
        engine::Resources::SetAssetDir(folder);
    }
    return true;
}();

}  // namespace
