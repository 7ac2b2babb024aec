#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Korvel::Engine {

/// Plays a clip of its own and any number of one-shots over it, all at one volume and pitch. It keeps time itself, so
/// it answers the same with or without a loudspeaker. It falls silent when it is deactivated.
class AudioSource : public Component {
public:
    explicit AudioSource(float volume = 1) : _volume(volume) {}

    const std::string& Clip() const { return _clip; }
    /// For the next Play; the empty name is none. Like PlayOneShot, it throws AssetError for a clip that is missing.
    void SetClip(std::string clip);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Starts the source's own clip from its beginning, in place of the last one.
    void Play();
    void PlayOneShot(const std::string& clip);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const { return !_sounds.empty(); }

private:
    struct Sound {
        AudioDevice::Voice Voice;
        float Length;
        bool IsOneShot;
        float Elapsed = 0;
    };

    void OnDisabled() override { Stop(); }
    void OnUpdate() override;

    void Start(const std::string& clip, bool isOneShot);
    AudioDevice::VoiceSettings Settings(bool isOneShot) const;
    void ApplySettings() const;

    std::string _clip;
    std::vector<Sound> _sounds;
    float _volume;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
};

} // namespace Korvel::Engine
