/*
 * Subscribes once to push messaging and hands each accepted token to the game's network and to the
 * attribution SDK. Listening needs an initialized Firebase, so HookUp is tried from several
 * places: when the component starts, when InitializeFirebase is called, and when Firebase reports
 * that it is ready. The static entry point works on the instance that OnStart stored, and does
 * nothing before that.
 */
#include "services/notifications/PushNotificationManager.h"

#include "data/network/INetwork.h"
#include "data/network/NetworkManager.h"
#include "engine/core/Statics.h"
#include "engine/sdk/IAttribution.h"
#include "engine/sdk/IPushMessaging.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/Debugger.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/notifications/NotificationPermissionService.h"

namespace Korvel::Merge {

namespace {

Static<Ref<PushNotificationManager>> instance;

void LogRegistration(const NetworkResponse& response) {
    const std::string prefix = "-----------RegisterPushNotification----------- : ";
    // Errors is read only after HasErrors has said that there are some.
    response.HasErrors() ? Debugger::LogError(prefix + response.Errors->Message) : Debugger::LogSuccess(prefix);
}

} // namespace

void PushNotificationManager::InitializeFirebase() {
    const Ref<PushNotificationManager> manager = *instance;
    if (!manager || manager->HookUp())
        return;
    // Subscribed before Init, so that the event is heard even if initialization finishes within
    // that call.
    FirebaseInitializer::Initialized().Subscribe(manager.Get(),
                                                 &PushNotificationManager::FirebaseInitializer_Initialized);
    FirebaseInitializer::Init();
}

void PushNotificationManager::OnStart() {
    *instance = this;
    // Succeeds only if Firebase is already up. Otherwise the component waits for a call to
    // InitializeFirebase.
    HookUp();
    BaseComponent::OnStart();
}

bool PushNotificationManager::HookUp() {
    // The flag keeps a second call from subscribing again, which would handle every token twice.
    if (!_isHookedUp && FirebaseInitializer::IsInitialized()) {
        _isHookedUp = true;
        Sdk::Get<IPushMessaging>().TokenReceived.Subscribe(this, &PushNotificationManager::Messaging_TokenReceived);
    }
    return _isHookedUp;
}

void PushNotificationManager::FirebaseInitializer_Initialized() {
    FirebaseInitializer::Initialized().Unsubscribe(this);
    HookUp();
}

void PushNotificationManager::Messaging_TokenReceived(const std::string& token) {
    // A token that was already on its way must not undo the player's no.
    if (NotificationPermissionManager::GetUserAccess() == NotificationPermissionManager::USER_DENIED)
        return;
    NotificationPermissionService::Current()->TryToActivateNotificationByUser(true);
    if (!token.empty() && NetworkManager::IsInitialized())
        NetworkManager::Current()->RegisterPushNotification(token, LogRegistration);
    // Find may return null, so a build without an attribution SDK skips this step.
    if (IAttribution* attribution = Sdk::Find<IAttribution>())
        attribution->SetDeviceToken(token);
}

} // namespace Korvel::Merge
