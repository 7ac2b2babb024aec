/*
 * Lets the game run without sound: settings are stored and read back, while requests to play or
 * stop only write a log line. The two source getters return usable handles, and GetAudio returns
 * null. No effect name is rejected, so a misspelt one shows up only in the log.
 */
#pragma once

#include "framework/audio/IAudioService.h"

namespace Korvel {

/// Keeps the settings, logs the requests and plays nothing.
class DummyAudio final : public IAudioService, public Object {
public:
    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool mute) override { _muteSfx = mute; }
    bool MuteMaster() const override { return _muteMaster; }
    void SetMuteMaster(bool mute) override { _muteMaster = mute; }
    float MasterVolume() const override { return _masterVolume; }
    // Kept as given, with no clamping or fading.
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    int CurrentMasterIndex() const override { return _currentMasterIndex; }
    void SetCurrentMasterIndex(int index) override { _currentMasterIndex = index; }
    // No music exists here, so code that picks a piece by this length must cope with zero.
    int MasterLength() const override { return 0; }

    // PrepareMaster is not overridden, so it keeps the interface's empty body and leaves no log
    // line.
    void PlayMaster() override { LogCall("PlayMaster"); }
    void StopMaster() override { LogCall("StopMaster"); }
    void StopCurrent() { LogCall("StopCurrent"); }
    // The variant and the pitch are ignored and do not appear in the log.
    void PlayOneShot(const std::string& name, int, float) override { LogCall("PlayOneShot index = " + name); }
    void Play(const std::string& name, int, float) override { LogCall("Play index = " + name); }

    std::shared_ptr<AudioSourceData> GetMaster() override;
    std::shared_ptr<AudioSourceData> GetSource(const std::string& name) override;
    const AudioData* GetAudio(const std::string& name) override;

private:
    static void LogCall(const std::string& call);

    bool _muteSfx = false;
    bool _muteMaster = false;
    // Silent until set, whereas the AudioManager starts at 1.
    float _masterVolume = 0;
    int _currentMasterIndex = 0;
};

} // namespace Korvel
