#pragma once

#include <string>

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// Passes the device's push token on to those who send messages.
class PushNotificationManager : public BaseComponent {
public:
    /// Listens for the token, starting the app-analytics platform first if need be.
    static void InitializeFirebase();

private:
    void OnStart() override;
    /// Returns whether it is listening.
    bool HookUp();
    void FirebaseInitializer_Initialized();
    void Messaging_TokenReceived(const std::string& token);

    bool _isHookedUp = false;
};

} // namespace Korvel::Merge
