/*
 * Builds the scene shown while the game starts up: service components first, then the splash and
 * the dialogs, and LoadingScreen at the end. LoadingScreen receives the splash's label and
 * container and the notification manager, so these have to exist before it.
 */
#include "scenes/LoadingScene.h"

#include "data/network/NetworkManager.h"
#include "flow/startup/ExceptionHandler.h"
#include "flow/startup/LoadingComponent.h"
#include "flow/startup/LoadingScreen.h"
#include "scenes/board/NotificationTemplates.h"
#include "scenes/flow/SplashTemplate.h"
#include "scenes/ui/PlayerPopupTemplates.h"
#include "scenes/widgets/DialogTemplates.h"
#include "services/analytics/FirebaseInitializer.h"
#include "ui/screens/BackKey.h"

namespace Korvel::Merge {

void BuildLoadingScene(Node& root) {
    root.AddChild("NetworkManager")->Add<NetworkManager>();
    root.AddChild("ExceptionHandler")->Add<ExceptionHandler>();
    root.AddChild("FirebaseInitializer")->Add<FirebaseInitializer>();

    const SplashParts splash = BuildSplash(root, "LoadingScreen");
    // The container starts out inactive and is handed to LoadingScreen below, which then holds the
    // reference needed to show it.
    splash.Container->SetActive(false);
    // Above the dialogs' dim: it is when they show that support asks for it.
    splash.ID->GetNode().SetSortingOrder(1);
    BuildDialoguePopup(root);
    BuildConnectionLostPopup(root);
    BuildAddressPopup(root);
    root.AddChild("BackKey")->Add<BackKey>();
    splash.Root->Add<LoadingScreen>({
        .Label = splash.ID->GetNode().Add<LoadingComponent>(splash.ID),
        .Container = splash.Container,
        .NotificationManager = BuildNotificationManager(root),
    });
}

} // namespace Korvel::Merge
