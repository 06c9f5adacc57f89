#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

AudioDevice* current = nullptr;

// Made on first use so that a process with a real device never builds it.
AudioDevice& SilentDefault() {
    static NullAudioDevice device;
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    return current ? *current : SilentDefault();
}

AudioDevice* AudioDevice::SetCurrent(AudioDevice* device) {
    AudioDevice* previous = current;
    current = device;
    return previous;
}

}  // namespace engine
