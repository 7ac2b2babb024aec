#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_audio.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Application.h"

namespace Korvel::Engine::AudioDevice {

namespace {

struct Clip {
    float Seconds = 0;
    ALuint Buffer = 0;
};

/// A clip's file as read, before it is checked and handed to the device.
struct Samples {
    bool IsRead = false;
    SDL_AudioSpec Format{};
    std::vector<Uint8> Bytes;
};

struct Channel {
    ALuint Source = 0;
    Voice Current{};

    bool Is(ALint wanted) const {
        ALint actual = 0;
        alGetSourcei(Source, AL_SOURCE_STATE, &actual);
        return actual == wanted;
    }
    bool IsFree() const { return !Is(AL_PLAYING) && !Is(AL_PAUSED); }
};

struct State {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::array<Channel, 48> Channels;
    std::map<std::string, Clip> Clips;
    /// Clips being read on another thread, and handed to the device there, by their name.
    std::map<std::string, std::future<Clip>> Reading;
    std::uint64_t VoiceCount = 0;

    ~State() {
        // A clip still being read is handed to the device before it closes, and then given back.
        for (auto& [name, reading] : Reading) {
            try {
                const Clip clip = reading.get();
                if (clip.Buffer)
                    alDeleteBuffers(1, &clip.Buffer);
            } catch (const std::exception&) {
            }
        }
        if (Context) {
            for (const Channel& channel : Channels)
                alDeleteSources(1, &channel.Source);
            for (const auto& [name, clip] : Clips)
                alDeleteBuffers(1, &clip.Buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device)
            alcCloseDevice(Device);
    }
};

Static<State> state;

/// The sound libraries complain on standard error, at length, about each device that they try and do not find.
ALCdevice* OpenDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

std::string AssetOf(const std::string& name) {
    return fmt::format("sounds/{}.wav", name);
}

Samples ReadSamples(const std::filesystem::path& file) {
    Samples samples;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    samples.IsRead = SDL_LoadWAV(file.c_str(), &samples.Format, &bytes, &size);
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    if (samples.IsRead)
        samples.Bytes.assign(bytes, bytes + size);
    return samples;
}

/// Checks the samples and hands them to the device, if there is one. The device takes its own copy.
Clip ClipOf(const Samples& samples, const std::string& asset, bool toDevice) {
    const SDL_AudioSpec& format = samples.Format;
    const auto size = static_cast<ALsizei>(samples.Bytes.size());
    if (!samples.IsRead || size == 0 || format.format != AUDIO_S16SYS || format.channels > 2)
        throw AssetError(fmt::format("The asset {} is malformed: it is no 16-bit mono or stereo sound", asset));

    Clip clip{static_cast<float>(size / sizeof(Sint16) / format.channels) / format.freq};
    if (toDevice) {
        alGenBuffers(1, &clip.Buffer);
        alBufferData(clip.Buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Bytes.data(),
                     size, format.freq);
    }
    return clip;
}

Clip ReadClip(const std::string& name) {
    const auto reading = state->Reading.find(name);
    if (reading == state->Reading.end())
        return ClipOf(ReadSamples(Assets::Require(AssetOf(name))), AssetOf(name), state->Context);
    std::future<Clip> read = std::move(reading->second);
    state->Reading.erase(reading);
    return read.get();
}

const Clip& ClipNamed(const std::string& name) {
    if (const auto found = state->Clips.find(name); found != state->Clips.end())
        return found->second;
    return state->Clips[name] = ReadClip(name);
}

const Channel* ChannelOf(Voice voice) {
    const auto found = std::ranges::find(state->Channels, voice, &Channel::Current);
    return voice == Voice{} || found == state->Channels.end() ? nullptr : &*found;
}

void Application_PauseChanged(bool isPaused) {
    for (const Channel& channel : state->Channels) {
        if (isPaused)
            alSourcePause(channel.Source);
        else if (channel.Is(AL_PAUSED))
            alSourcePlay(channel.Source);
    }
}

} // namespace

void Open() {
    state->Device = OpenDeviceQuietly();
    state->Context = state->Device ? alcCreateContext(state->Device, nullptr) : nullptr;
    if (!state->Context) {
        Log::Info("There is no audio device, so the game is silent");
        return;
    }
    alcMakeContextCurrent(state->Context);
    for (Channel& channel : state->Channels)
        alGenSources(1, &channel.Source);
    Application::PauseChanged().Subscribe(&Application_PauseChanged);
}

void ReadAhead(const std::string& clip) {
    if (state->Clips.contains(clip) || state->Reading.contains(clip))
        return;
    // A missing file is left for the load to report, where the game would have found it missing anyway.
    const std::optional<std::filesystem::path> file = Assets::Find(AssetOf(clip));
    // The device copies the samples, and the copy of a long piece of music took the frame that starts it 2 to 3 ms,
    // as did freeing them: both are done on that thread too.
    if (file) {
        state->Reading.emplace(clip, std::async(std::launch::async, [file = *file, asset = AssetOf(clip),
                                                                      toDevice = state->Context != nullptr] {
                                   return ClipOf(ReadSamples(file), asset, toDevice);
                               }));
    }
}

float Load(const std::string& clip) {
    return ClipNamed(clip).Seconds;
}

Voice Start(const std::string& clip, const VoiceSettings& settings) {
    const ALuint buffer = ClipNamed(clip).Buffer;
    if (!state->Context)
        return {};
    const auto channel = std::ranges::find_if(state->Channels, &Channel::IsFree);
    if (channel == state->Channels.end())
        return {};

    channel->Current = Voice{++state->VoiceCount};
    alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(channel->Current, settings);
    alSourcePlay(channel->Source);
    return channel->Current;
}

void Adjust(Voice voice, const VoiceSettings& settings) {
    if (const Channel* channel = ChannelOf(voice)) {
        alSourcef(channel->Source, AL_GAIN, settings.Volume);
        alSourcef(channel->Source, AL_PITCH, settings.Pitch);
        alSourcei(channel->Source, AL_LOOPING, settings.Loop);
    }
}

void Stop(Voice voice) {
    if (const Channel* channel = ChannelOf(voice))
        alSourceStop(channel->Source);
}

} // namespace Korvel::Engine::AudioDevice
