#pragma once

#include <memory>

#include "framework/core/BaseComponent.h"

namespace Korvel {
class INotificationService;
}

namespace Korvel::Merge {

class LoadingComponent;
class RemoteDataService;
class SerializeDataService;
struct AuthenticationData;
struct Errors;

/// The root of the first scene. It signs in and synchronises, answers each way in which that can end, and then loads
/// the next scene.
class LoadingScreen : public BaseComponent {
public:
    struct Wiring {
        Ref<LoadingComponent> Label;
        /// Shown once the player has signed in.
        Ref<Node> Container;
        Ref<INotificationService> NotificationManager;
    };

    explicit LoadingScreen(Wiring wiring) : _wiring(wiring) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine Begin();
    void SetLanguage();
    void CheckConnection();
    void RegisterService();
    void UnregisterService();

    void Service_Authenticated(RemoteDataService&, const AuthenticationData& response);
    void Service_Completed();
    void Service_Banned();
    void Service_Error(SerializeDataService&, const std::string& title, const Errors& errors);
    void Service_NeedUpdated(SerializeDataService&, bool isMandatory);
    void FirebaseInitializer_Initialized();

    Wiring _wiring;
    /// It lives on as the current data service.
    std::shared_ptr<RemoteDataService> _service;
};

} // namespace Korvel::Merge
