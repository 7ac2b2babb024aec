/*
 * Lets the component's node outlive scene loads and plays a pattern only while the component is
 * enabled.
 */
#include "framework/services/VibrationManager.h"

#include "engine/scene/Scene.h"

namespace Korvel {

void VibrationManager::OnCreated() {
    Scene::Current().KeepAcrossLoads(GetNode());
}

void VibrationManager::Play(HapticPattern pattern) {
    if (IsEnabled())
        Device::PlayHaptic(pattern);
}

} // namespace Korvel
