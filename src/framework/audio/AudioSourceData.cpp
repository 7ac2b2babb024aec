/*
 * Wraps an audio source so that volume changes fade, and accepts a missing source, for which
 * playing does nothing and the volume is just stored.
 */
#include "framework/audio/AudioSourceData.h"

#include "engine/audio/AudioSource.h"

namespace Korvel {

namespace {

constexpr float FadeSeconds = 1;

} // namespace

AudioSourceData::AudioSourceData(Ref<AudioSource> source) : _source(source), _volume(source ? source->Volume() : 1) {}

void AudioSourceData::SetVolume(float volume) {
    if (volume == _volume)
        return;
    if (!_source) {
        _volume = volume;
        return;
    }
    // Holds the source itself, so the fade can outlive the handle; the handle's volume is updated
    // only while it exists.
    const auto apply = [self = Ref(this), source = _source](float step) {
        source->SetVolume(step);
        if (self)
            self->_volume = step;
    };
    // Two fades must not pull at one handle's source. The new one starts from the volume reached:
    // stopped at 0.4, it goes on from 0.4.
    _tween.Kill();
    _tween = Tween::Value(*_source, _source->Volume(), volume, FadeSeconds, apply).SetUnscaled();
}

bool AudioSourceData::IsPlaying() const {
    return _source && _source->IsPlaying();
}

void AudioSourceData::Play() {
    if (_source)
        _source->Play();
}

void AudioSourceData::Stop() {
    if (_source)
        _source->Stop();
}

} // namespace Korvel
