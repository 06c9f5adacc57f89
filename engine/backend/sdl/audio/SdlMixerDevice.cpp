/*
 * Opens SDL audio and the mixer, then maps increasing voice ids onto mixer channels. Each channel
 * remembers the last voice started on it, and a voice is live only while its id is still there and
 * the channel is playing. Ids of ended or replaced voices therefore resolve to -1, and Stop and
 * SetVolume ignore them. Open has to succeed with the mixer before the constructor runs, since
 * that allocates channels.
 */
#include "engine/backend/sdl/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;  // frames per mixing pass: about 23 ms of latency
constexpr int kInitialChannels = 16;

std::unique_ptr<AudioDevice> Silent(const std::string& reason) {
    Log::Warning("SdlMixerDevice::Open : no sound output (" + reason + "); playing silently");
    return std::make_unique<NullAudioDevice>();
}

int MixerVolume(float volume) {
    // Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives
    // 89.6, then 90.1, which is cut to 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<AudioDevice> SdlMixerDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Silent(SDL_GetError());
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        // Copied before the subsystem shuts down, as later SDL calls may replace the message.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silent(reason);
    }
    // Without the Ogg decoder WAV still plays; the failed load names the file.
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The opened format can differ from the requested one, so clip lengths use the real values:
    // 44100 Hz, 2 channels and 16 bits make 176400 bytes per second, and a chunk of 352800 bytes
    // lasts 2 seconds.
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::unique_ptr<AudioDevice>(new SdlMixerDevice(bytesPerSecond));
}

SdlMixerDevice::SdlMixerDevice(double bytesPerSecond)
    : bytesPerSecond(bytesPerSecond),
      channelVoices(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0) {}

SdlMixerDevice::~SdlMixerDevice() {
    // Channels halt first so that none still plays a chunk being freed, and the chunks go before
    // the mixer closes.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClip SdlMixerDevice::Load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::Warning("SdlMixerDevice::Load : cannot read the sound file '" + path +
                     "': " + Mix_GetError());
        return {};
    }
    chunks.push_back(chunk);
    return AudioClip(std::filesystem::path(path).stem().string(), chunk->alen / bytesPerSecond,
                     static_cast<AudioClip::Id>(chunks.size()));
}

VoiceId SdlMixerDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.IsEmpty() || clip.DeviceId() > chunks.size()) {
        return 0;
    }
    const int channel = FreeChannel();
    // The volume goes first so that no pass of the mixer plays the start too loud.
    Mix_Volume(channel, MixerVolume(volume));
    // The argument counts repeats after the first play: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunks[clip.DeviceId() - 1], loop ? -1 : 0) < 0) {
        Log::Warning("SdlMixerDevice::Play : '" + clip.Name() +
                     "' did not start: " + Mix_GetError());
        return 0;
    }
    channelVoices[static_cast<std::size_t>(channel)] = ++lastVoice;
    return lastVoice;
}

void SdlMixerDevice::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixerDevice::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool SdlMixerDevice::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

int SdlMixerDevice::ChannelOf(VoiceId voice) const {
    const auto found = std::find(channelVoices.begin(), channelVoices.end(), voice);
    // Channels not yet used hold 0, so voice 0 would match one of them without this test.
    if (voice == 0 || found == channelVoices.end()) {
        return -1;
    }
    const int channel = static_cast<int>(found - channelVoices.begin());
    return Mix_Playing(channel) ? channel : -1;
}

int SdlMixerDevice::FreeChannel() {
    for (std::size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (!Mix_Playing(static_cast<int>(channel))) {
            return static_cast<int>(channel);
        }
    }
    // All channels are busy, so their number doubles: from 16 to 32, index 16 is the first new one
    // and is returned.
    const int first = static_cast<int>(channelVoices.size());
    channelVoices.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)), 0);
    return first;
}

}  // namespace engine
