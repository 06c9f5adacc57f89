/*
 * Keeps the process-wide device in one file-local holder, which pairs the device the caller sets
 * with a NullAudioDevice default.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/CurrentOrDefault.h"

namespace engine {
namespace {

CurrentOrDefault<AudioDevice, NullAudioDevice> current;

}  // namespace

AudioDevice& AudioDevice::Current() {
    return current.Get();
}

AudioDevice* AudioDevice::SetCurrent(AudioDevice* device) {
    return current.Set(device);
}

}  // namespace engine
