#pragma once

#include "engine/animation/Tween.h"

namespace Korvel {

namespace Engine {
class AudioSource;
}

/// A handle on one audio source, or on none, whose volume changes gradually.
class AudioSourceData : public Object {
public:
    explicit AudioSourceData(Ref<AudioSource> source = nullptr);

    float Volume() const { return _volume; }
    /// Fades there in a second of real time. The fade goes on if the handle is dropped.
    void SetVolume(float volume);

    /// Only remembered: the source's pitch is set by whoever plays an effect.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }

    bool IsPlaying() const;
    void Play();
    void Stop();

private:
    Ref<AudioSource> _source;
    float _volume;
    float _pitch = 1;
    Tween _tween;
};

} // namespace Korvel
