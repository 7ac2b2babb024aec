/*
 * Settles at start whether the node shows; the connection is tested first, so settings are read
 * only when connected.
 */
#include "data/settings/PreviewBuildController.h"

#include "data/network/NetworkManager.h"
#include "engine/scene/Node.h"

namespace Korvel::Merge {

void PreviewBuildController::OnStart() {
    BaseComponent::OnStart();
    GetNode().SetActive(NetworkManager::IsConnected() && NetworkManager::Current()->GetSettings().PreviewBuild());
}

} // namespace Korvel::Merge
