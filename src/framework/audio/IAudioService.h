#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Korvel {

namespace Engine {
class AudioSource;
}
class AudioSourceData;

/// One sound effect and its variants.
struct AudioData {
    std::string Name;
    /// The names of the sounds.
    std::vector<std::string> Clips;
    /// Filled in by the AudioManager.
    Ref<AudioSource> Source = {};
};

/// The looping music, called the master, and the sound effects.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool mute) = 0;
    virtual bool MuteMaster() const = 0;
    virtual void SetMuteMaster(bool mute) = 0;
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float volume) = 0;

    /// Which piece of music plays. Changing it stops the music until the next PlayMaster.
    virtual int CurrentMasterIndex() const = 0;
    virtual void SetCurrentMasterIndex(int index) = 0;
    virtual int MasterLength() const = 0;
    virtual void PlayMaster() = 0;
    /// Readies the music that PlayMaster would play, so that it starts at once.
    virtual void PrepareMaster() {}
    virtual void StopMaster() = 0;
    virtual std::shared_ptr<AudioSourceData> GetMaster() = 0;

    /// Plays over whatever sounds on the effect's source. `order` picks the nearest variant that exists. These four
    /// throw for an effect that does not exist.
    virtual void PlayOneShot(const std::string& name, int order = 0, float pitch = 1) = 0;
    /// Replaces what the effect's source plays.
    virtual void Play(const std::string& name, int order = 0, float pitch = 1) = 0;
    virtual std::shared_ptr<AudioSourceData> GetSource(const std::string& name) = 0;
    /// Null from the dummy.
    virtual const AudioData* GetAudio(const std::string& name) = 0;
};

} // namespace Korvel
