#pragma once

#include <map>

#include "framework/audio/IAudioService.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// One source and the effects that play on it.
struct AudioSourcesData {
    Ref<AudioSource> Source;
    std::vector<AudioData> Datas;
};

/// Plays the music and the sound effects. Its node survives scene loads, so its sources belong on or below it.
class AudioManager : public BaseComponent, public IAudioService {
public:
    struct Wiring {
        Ref<AudioSource> Master;
        /// The names of the pieces of music.
        std::vector<std::string> MasterAudioClips;
        /// An effect listed twice keeps its first clips and plays on its last source.
        std::vector<AudioSourcesData> Sfx;
    };
    explicit AudioManager(Wiring wiring);

    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool mute) override;
    bool MuteMaster() const override { return _muteMaster; }
    void SetMuteMaster(bool mute) override;
    float MasterVolume() const override;
    void SetMasterVolume(float volume) override;

    int CurrentMasterIndex() const override { return _currentIndex; }
    void SetCurrentMasterIndex(int index) override;
    int MasterLength() const override { return static_cast<int>(_masterAudioClips.size()); }
    void PlayMaster() override;
    void PrepareMaster() override;
    void StopMaster() override;
    std::shared_ptr<AudioSourceData> GetMaster() override;

    void PlayOneShot(const std::string& name, int order = 0, float pitch = 1) override;
    void Play(const std::string& name, int order = 0, float pitch = 1) override;
    std::shared_ptr<AudioSourceData> GetSource(const std::string& name) override;
    const AudioData* GetAudio(const std::string& name) override;

private:
    void OnCreated() override;
    bool HasMusic() const { return _master && !_masterAudioClips.empty(); }

    Ref<AudioSource> _master;
    std::vector<std::string> _masterAudioClips;
    std::vector<AudioSourcesData> _sfx;
    std::map<std::string, AudioData> _sfxDatas;
    /// Kept here only while there is no music.
    float _masterVolume = 1;
    bool _muteSfx = false;
    bool _muteMaster = false;
    int _currentIndex = 0;
};

} // namespace Korvel
