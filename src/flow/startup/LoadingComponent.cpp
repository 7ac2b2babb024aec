#include "flow/startup/LoadingComponent.h"

#include "data/network/PlayerPrefsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "framework/cache/CacheSystem.h"

namespace Korvel::Merge {

void LoadingComponent::Initialize() {
    // Reading a login that is not there would store one, and the device would then count as having signed in.
    SetText(CacheSystem::HasData<PlayerPrefsData>() ? CacheSystem::Read<PlayerPrefsData>()->ID : "");
}

void LoadingSplash::OnCreated() {
    _id->SetText(PlayerData::Info().ID);
}

} // namespace Korvel::Merge
