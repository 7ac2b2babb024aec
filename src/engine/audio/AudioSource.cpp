/*
 * Keeps a list of the clips now sounding and counts the seconds of each itself, so that a sound
 * counts as playing until its count reaches its length. Sounds enter the list in one place, the
 * private Start, and leave it through Play, Stop or OnUpdate. A setter stores its value and then
 * hands fresh settings to each voice in the list.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Korvel::Engine {

void AudioSource::SetClip(std::string clip) {
    // Loading comes first, so that a load that throws leaves the former clip in place.
    if (!clip.empty())
        AudioDevice::Load(clip);
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.0f);
    ApplySettings();
}

void AudioSource::Play() {
    // At most one entry is not a one-shot, since the last one is taken out here before the next
    // starts.
    if (const auto own = std::ranges::find(_sounds, false, &Sound::IsOneShot); own != _sounds.end()) {
        AudioDevice::Stop(own->Voice);
        _sounds.erase(own);
    }
    if (!_clip.empty())
        Start(_clip, false);
}

void AudioSource::PlayOneShot(const std::string& clip) {
    Start(clip, true);
}

void AudioSource::Stop() {
    for (const Sound& sound : std::exchange(_sounds, {}))
        AudioDevice::Stop(sound.Voice);
}

void AudioSource::OnUpdate() {
    // The loudspeaker stands still while the window is minimised, so the long frame after that does not count in full.
    constexpr float LongestFrame = 1;

    for (Sound& sound : _sounds) {
        // Elapsed counts seconds of the clip, not of the clock: at pitch 2 a frame of 0.5 s adds
        // 1. At pitch 0 a sound stands still and stays in the list.
        sound.Elapsed += std::min(Time::UnscaledDelta(), LongestFrame) * _pitch;
        // Wrapping keeps a looping sound below its length, and so in the list: 2.5 in a clip of 2
        // seconds becomes 0.5.
        if (Settings(sound.IsOneShot).Loop)
            sound.Elapsed = std::fmod(sound.Elapsed, sound.Length);
    }
    std::erase_if(_sounds, [](const Sound& sound) { return sound.Elapsed >= sound.Length; });
}

void AudioSource::Start(const std::string& clip, bool isOneShot) {
    // Loaded even when the source is inactive, so a missing clip throws either way.
    const float length = AudioDevice::Load(clip);
    if (IsActiveAndEnabled())
        _sounds.push_back({AudioDevice::Start(clip, Settings(isOneShot)), length, isOneShot});
}

AudioDevice::VoiceSettings AudioSource::Settings(bool isOneShot) const {
    return {.Volume = _mute ? 0 : _volume, .Pitch = _pitch, .Loop = _loop && !isOneShot};
}

void AudioSource::ApplySettings() const {
    for (const Sound& sound : _sounds)
        AudioDevice::Adjust(sound.Voice, Settings(sound.IsOneShot));
}

} // namespace Korvel::Engine
