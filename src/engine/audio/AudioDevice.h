#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Namespace.h"

/// The loudspeaker and the clips that it plays: "Merge" is sounds/Merge.wav. Until it is opened, and on a machine that
/// has none, everything works as usual but in silence.
namespace Korvel::Engine::AudioDevice {

/// One sounding clip. The default is none, and one that has ended is harmless.
enum class Voice : std::uint64_t {};

struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
};

/// For the host, before the first clip is loaded. The device closes when the game quits.
void Open();

/// Starts reading a clip's file on another thread, and handing it to the device there, for a load that is to come: a
/// long piece of music takes a frame's worth of time to read, and a few milliseconds more to hand over.
void ReadAhead(const std::string& clip);
/// Loads a clip unless it is loaded, and gives its length in seconds. Throws AssetError, also when silent.
float Load(const std::string& clip);

/// When every channel is taken the clip is dropped; among so many it would not be missed.
Voice Start(const std::string& clip, const VoiceSettings& settings);
void Adjust(Voice voice, const VoiceSettings& settings);
void Stop(Voice voice);

} // namespace Korvel::Engine::AudioDevice
