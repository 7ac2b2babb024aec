/*
 * Keeps the vibration service in one slot and reaches it through Current, which answers with the
 * logging dummy until Initialize supplies another.
 */
#include "framework/services/VibrationService.h"

#include "engine/core/Statics.h"
#include "framework/core/Debugger.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel {

namespace {

Static<ServiceSlot<IVibrationService, DummyVibrationService>> slot;

} // namespace

void VibrationService::Initialize(Ref<IVibrationService> service) {
    slot->Install(service);
}

// Fetch it anew for each use: a kept reference does not follow a later Initialize.
IVibrationService& VibrationService::Current() {
    return slot->Current();
}

bool VibrationService::IsEnabled() {
    return Current().IsEnabled();
}

void VibrationService::SetEnabled(bool enabled) {
    Current().SetEnabled(enabled);
}

void DummyVibrationService::LogPreset(const std::string& name) {
    Debugger::Log("Dummy Vibration " + name);
}

} // namespace Korvel
