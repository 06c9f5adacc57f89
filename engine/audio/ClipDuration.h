// The playing time of a sound file, read from its headers without decoding it.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// Seconds of sound in a PCM WAV file or an Ogg Vorbis file; none when the file is
/// missing, of another kind, or damaged.
std::optional<double> ReadClipDuration(const std::string& path);

}  // namespace engine
