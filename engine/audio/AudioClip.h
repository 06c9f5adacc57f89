// A sound loaded by an audio device: its name, its length and the device's handle to it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

/// A small value naming sound data that a device holds. The default clip is empty: a
/// source given it plays nothing. A clip is only meaningful to the device that loaded it.
class AudioClip {
  public:
    /// The device's handle; 0 is never used by a device.
    using Id = std::uint32_t;

    AudioClip() = default;
    AudioClip(std::string name, double duration, Id id)
        : name(std::move(name)), duration(duration), id(id) {}

    /// The file name without folder and extension, unless the device was told otherwise.
    const std::string& Name() const { return name; }
    /// Length in seconds of one play-through.
    double Duration() const { return duration; }
    Id DeviceId() const { return id; }
    bool IsEmpty() const { return id == 0; }

  private:
    std::string name;
    double duration = 0.0;
    Id id = 0;
};

}  // namespace engine
