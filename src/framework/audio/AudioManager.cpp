/*
 * Plays one looping piece of music on the master source and named effects on the sources of their
 * groups. OnCreated builds the lookup by name that PlayOneShot, Play and GetSource go through, so
 * it must run before any effect is played. Music calls do nothing to the source unless there is
 * both a source and at least one clip.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioSourceData.h"

namespace Korvel {

namespace {

/// The music's index comes from a save, which may be older than the list, so it is clamped like an effect's.
const std::string& NearestClip(const std::vector<std::string>& clips, int index) {
    // Clamping needs at least one clip. With three clips, index 7 gives the last one and -1 the
    // first.
    if (clips.empty())
        throw std::out_of_range("An effect without clips cannot be played.");
    return clips[std::clamp(index, 0, static_cast<int>(clips.size()) - 1)];
}

} // namespace

AudioManager::AudioManager(Wiring wiring)
    : _master(wiring.Master), _masterAudioClips(std::move(wiring.MasterAudioClips)), _sfx(std::move(wiring.Sfx)) {}

void AudioManager::OnCreated() {
    for (const auto& [source, datas] : _sfx) {
        // An existing entry keeps its clips, because try_emplace does not overwrite, but its
        // source is assigned each time.
        for (const AudioData& data : datas)
            _sfxDatas.try_emplace(data.Name, data).first->second.Source = source;
    }
    Scene::Current().KeepAcrossLoads(GetNode());
    SetMuteMaster(_muteMaster);
}

void AudioManager::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    for (const auto& group : _sfx)
        group.Source->SetMute(mute);
}

void AudioManager::SetMuteMaster(bool mute) {
    _muteMaster = mute;
    if (HasMusic())
        _master->SetMute(mute);
}

float AudioManager::MasterVolume() const {
    // Without music there is no source to ask, so the field stands in and a volume that was set
    // can still be read back.
    return HasMusic() ? _master->Volume() : _masterVolume;
}

void AudioManager::SetMasterVolume(float volume) {
    if (HasMusic())
        _master->SetVolume(volume);
    else
        _masterVolume = volume;
}

void AudioManager::SetCurrentMasterIndex(int index) {
    // Setting the index it already has leaves the music playing.
    if (std::exchange(_currentIndex, index) != index)
        StopMaster();
}

void AudioManager::PlayMaster() {
    // Music that is playing is left alone, so a new index takes effect only because
    // SetCurrentMasterIndex stops the old piece first.
    if (!HasMusic() || _master->IsPlaying())
        return;
    _master->SetClip(NearestClip(_masterAudioClips, _currentIndex));
    _master->SetLoop(true);
    _master->Play();
}

void AudioManager::PrepareMaster() {
    if (HasMusic() && !_masterAudioClips.empty())
        AudioDevice::ReadAhead(NearestClip(_masterAudioClips, _currentIndex));
}

void AudioManager::StopMaster() {
    if (HasMusic())
        _master->Stop();
}

std::shared_ptr<AudioSourceData> AudioManager::GetMaster() {
    return std::make_shared<AudioSourceData>(_master);
}

void AudioManager::PlayOneShot(const std::string& name, int order, float pitch) {
    const AudioData& effect = *GetAudio(name);
    // The pitch belongs to the source, which the effects of a group share. Without this an effect
    // would take over the pitch of the one before.
    effect.Source->SetPitch(pitch);
    effect.Source->PlayOneShot(NearestClip(effect.Clips, order));
}

void AudioManager::Play(const std::string& name, int order, float pitch) {
    const AudioData& effect = *GetAudio(name);
    effect.Source->SetPitch(pitch);
    effect.Source->SetClip(NearestClip(effect.Clips, order));
    effect.Source->Play();
}

std::shared_ptr<AudioSourceData> AudioManager::GetSource(const std::string& name) {
    return std::make_shared<AudioSourceData>(GetAudio(name)->Source);
}

const AudioData* AudioManager::GetAudio(const std::string& name) {
    const auto found = _sfxDatas.find(name);
    if (found == _sfxDatas.end())
        throw std::invalid_argument(name + " sfx not found.");
    // Points into the map, whose entries do not move. A missing name throws instead of giving
    // null, so the callers above dereference the result directly.
    return &found->second;
}

} // namespace Korvel
