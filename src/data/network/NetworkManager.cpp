/*
 * Holds the backend client in one static reference, which the static methods read and the first
 * manager created fills.
 */
#include "data/network/NetworkManager.h"

#include "data/network/PlayFabNetwork.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"

namespace Korvel::Merge {

namespace {

Static<Ref<INetwork>> current;

} // namespace

NetworkManager::NetworkManager()
    : _client([](Node& parent) { return parent.AddChild("Network")->Add<PlayFabNetwork>(); }) {}

Ref<INetwork> NetworkManager::Current() {
    return *current;
}

bool NetworkManager::IsInitialized() {
    return static_cast<bool>(*current);
}

bool NetworkManager::IsConnected() {
    return IsInitialized() && Current()->IsConnected();
}

void NetworkManager::Initialize() {
    // Needs a created manager, as Current() is not checked here, unlike in IsConnected.
    Current()->Initialize();
}

void NetworkManager::OnCreated() {
    Scene::Current().KeepAcrossLoads(GetNode());
    // A later manager finds the reference set and makes no second client.
    if (!IsInitialized())
        *current = _client(GetNode());
}

} // namespace Korvel::Merge
