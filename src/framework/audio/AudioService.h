#pragma once

#include "framework/audio/IAudioService.h"

/// The locator of the audio: `AudioService::Current().PlayOneShot("Merge", level)`.
namespace Korvel::AudioService {

/// Null is ignored.
void Initialize(Ref<IAudioService> service);
IAudioService& Current();

/// The dummy counts, and it is there from the start.
inline bool IsInitialized() {
    return true;
}

} // namespace Korvel::AudioService
