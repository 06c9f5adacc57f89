#include "ScriptText.h"

#include <cstddef>

#include "engine/prefs/FileSystem.h"

namespace {

// A script is a few lines per tap; a bound keeps /dev/zero from taking the memory.
constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

}  // namespace

engine::SmallFile ScriptText::Read(const std::string& file) {
    return engine::SmallFile::Read(engine::FileSystem::Native(), file, kMaxScriptBytes);
}
