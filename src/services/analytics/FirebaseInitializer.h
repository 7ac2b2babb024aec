#pragma once

#include "engine/sdk/IDependencyCheck.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// Tells when the app-analytics platform may be used. One instance lives from the first scene on.
class FirebaseInitializer : public BaseComponent {
public:
    /// Raised once for each Init, whatever the check finds. While the device's notification question has yet to be
    /// asked there is no check, and it is raised inside the call.
    static Event<>& Initialized();
    static void Init();

    static bool IsInitialized();
    static bool IsDependencyChecked();
    /// Whether the player has been asked about notifications.
    static bool IsAccess();

private:
    void OnCreated() override;
    void Check_Answered(DependencyStatus status);
};

} // namespace Korvel::Merge
