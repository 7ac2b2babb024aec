/*
 * Answers requests for sources with handles that have no source, so callers can play, stop or fade
 * them without a null check.
 */
#include "framework/audio/DummyAudio.h"

#include "framework/audio/AudioSourceData.h"
#include "framework/core/Debugger.h"

namespace Korvel {

std::shared_ptr<AudioSourceData> DummyAudio::GetMaster() {
    LogCall("GetSource");
    return std::make_shared<AudioSourceData>();
}

std::shared_ptr<AudioSourceData> DummyAudio::GetSource(const std::string& name) {
    LogCall("GetSource index = " + name);
    return std::make_shared<AudioSourceData>();
}

const AudioData* DummyAudio::GetAudio(const std::string& name) {
    LogCall("GetAudio index = " + name);
    // Unlike the handles above, this can be null, so whoever reads the clips must check it first.
    return nullptr;
}

void DummyAudio::LogCall(const std::string& call) {
    Debugger::Log("DummyAudioService " + call + ".");
}

} // namespace Korvel
