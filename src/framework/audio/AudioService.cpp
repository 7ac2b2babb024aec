/*
 * Keeps the audio service in a slot backed by DummyAudio, so Current can be used before
 * Initialize.
 */
#include "framework/audio/AudioService.h"

#include "engine/core/Statics.h"
#include "framework/audio/DummyAudio.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel::AudioService {

namespace {

Static<ServiceSlot<IAudioService, DummyAudio>> slot;

} // namespace

void Initialize(Ref<IAudioService> service) {
    slot->Install(service);
}

IAudioService& Current() {
    return slot->Current();
}

} // namespace Korvel::AudioService
