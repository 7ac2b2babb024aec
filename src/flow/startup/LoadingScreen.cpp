/*
 * Takes the first scene from its start to the load of the next one. OnStart prepares the services,
 * and a frame later Begin sets the language and looks for a connection, without which no data
 * service is created. From there the events of RemoteDataService lead: the sign-in shows the
 * player's label, completion makes the service the current one and waits for Firebase, and the
 * other outcomes open a popup. OnDestroy drops the subscriptions to the service that are left.
 */
#include "flow/startup/LoadingScreen.h"

#include "data/config/DataService.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/sync/RemoteDataService.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTables.h"
#include "flow/startup/GameInitializer.h"
#include "flow/startup/LoadingComponent.h"
#include "framework/cache/CacheSystem.h"
#include "framework/io/ConnectionChecker.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/serialization/EnumName.h"
#include "framework/services/NotificationService.h"
#include "framework/time/TimerManager.h"
#include "services/analytics/FirebaseInitializer.h"
#include "ui/player/support/MailSender.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

/// A code that is not one of the game's languages changes nothing.
void SelectLanguage(const std::string& code) {
    // The parsed value serves only as a test; the language is set by the code itself.
    if (ParseEnum<Localization::Language>(code))
        StringTables::SetLanguage(code);
}

void ShowFailure(std::string title, std::string description, std::string mailTag) {
    PopupService::ShowSupportPopup(std::move(title), std::move(description), std::move(mailTag), ExpressionType::Shy);
}

} // namespace

void LoadingScreen::OnStart() {
    BaseComponent::OnStart();
    Application::SetTargetFrameRate(60);
    // Has to come before Begin, since SetLanguage asks the cache system for the stored settings.
    GameInitializer::InitCacheSystem();
    PopupService::Initialize();
    CoroutineManager::Initialize(this);
    NotificationService::Initialize(_wiring.NotificationManager);
    StartRoutine(Begin());
}

/// This scene has no game clock to move the timers.
void LoadingScreen::OnUpdate() {
    TimerManager::Update();
}

void LoadingScreen::OnDestroy() {
    TimerManager::Clear();
    // Once Service_Completed has handed the service to DataService it outlives this screen, so its
    // events must not keep handlers that point here.
    UnregisterService();
    CoroutineManager::Stop();
    BaseComponent::OnDestroy();
}

Routine LoadingScreen::Begin() {
    co_await Wait::NextFrame();
    SetLanguage();
    CheckConnection();
}

void LoadingScreen::SetLanguage() {
    std::string code = Localization::GetActiveLanguageCode();
    // The settings are touched only if a record of them exists; on a first start the active
    // language is used and nothing is stored here. With "en" active and "de" stored, "de" wins,
    // while a record without a language receives "en".
    if (CacheSystem::HasData<SettingsData>()) {
        const std::string stored = PlayerData::Settings().Language().value_or("");
        if (stored.empty())
            PlayerData::Settings().SetLanguage(code);
        else
            code = stored;
    }
    SelectLanguage(code);
}

void LoadingScreen::CheckConnection() {
    // Passes itself on as the popup's next step, so the check repeats until there is a connection,
    // and nothing below runs before that.
    if (!ConnectionChecker::IsConnect())
        return ConnectionLostPopup::ShowThen(WhileAlive(this, &LoadingScreen::CheckConnection));
    if (!_service)
        _service = std::make_shared<RemoteDataService>();
    // The handlers are in place before Initialize, so an outcome raised inside that call is not
    // missed.
    RegisterService();
    _service->Initialize();
}

void LoadingScreen::RegisterService() {
    using namespace Localization;
    _service->Authenticated.Subscribe(this, &LoadingScreen::Service_Authenticated);
    _service->Completed.Subscribe(this, &LoadingScreen::Service_Completed);
    _service->Banned.Subscribe(this, &LoadingScreen::Service_Banned);
    _service->Maintenance.Subscribe(this, [this] {
        _service->Maintenance.Unsubscribe(this);
        ShowFailure(GetMaintenanceTitle(), GetMaintenanceDescription(), "Maintenance");
    });
    _service->UserMaintenance.Subscribe(this, [this] {
        _service->UserMaintenance.Unsubscribe(this);
        ShowFailure(GetUserMaintenanceTitle(), GetUserMaintenanceDescription(), "UserMaintenance");
    });
    _service->Error.Subscribe(this, &LoadingScreen::Service_Error);
    _service->NeedUpdated.Subscribe(this, &LoadingScreen::Service_NeedUpdated);
    _service->NeedDeleted.Subscribe(this, [this] {
        _service->NeedDeleted.Unsubscribe(this);
        ShowFailure(GetUserDeletedTitle(), GetUserDeletedDescription(), "UserDeleted");
    });
    _service->ProfileLanguageChanged.Subscribe(
        this, [](SerializeDataService&, const std::string& code) { SelectLanguage(code); });
}

void LoadingScreen::UnregisterService() {
    // There is no service yet if the screen goes before a connection was found.
    if (!_service)
        return;
    _service->Authenticated.Unsubscribe(this);
    _service->Completed.Unsubscribe(this);
    for (auto* outcome :
         {&_service->Banned, &_service->Maintenance, &_service->UserMaintenance, &_service->NeedDeleted})
        outcome->Unsubscribe(this);
    _service->Error.Unsubscribe(this);
    _service->NeedUpdated.Unsubscribe(this);
    _service->ProfileLanguageChanged.Unsubscribe(this);
}

void LoadingScreen::Service_Authenticated(RemoteDataService&, const AuthenticationData& response) {
    // PlayerInfo is read only past this test. After a failed sign-in the container stays as it is
    // and no theme is chosen.
    if (response.HasErrors())
        return ShowFailure("Login", Localization::GetErrorDescription() + " Code: " + response.Errors->Message,
                           "Login");
    _service->Authenticated.Unsubscribe(this);
    // Chosen before Service_Completed calls Init, which would otherwise take the theme of the game
    // settings.
    GameInitializer::InitView(response.PlayerInfo->View.value_or(""));
    _wiring.Container->SetActive(true);
    _wiring.Label->Initialize();
}

void LoadingScreen::Service_Completed() {
    _service->Completed.Unsubscribe(this);
    // Init reads the game settings through the current data service, so the service has to be set
    // first.
    DataService::Initialize(_service);
    GameInitializer::Init();
    // If Firebase is already initialised there is no event left to wait for, so its handler is
    // called directly. Otherwise the subscription comes before Init, in case that finishes at
    // once.
    if (FirebaseInitializer::IsInitialized())
        return FirebaseInitializer_Initialized();
    FirebaseInitializer::Initialized().Subscribe(this, &LoadingScreen::FirebaseInitializer_Initialized);
    FirebaseInitializer::Init();
}

void LoadingScreen::Service_Banned() {
    _service->Banned.Unsubscribe(this);
    // Shows the container itself and does not count on Service_Authenticated having done so. The
    // label takes its identifier from MailSender here, not from the stored login.
    _wiring.Container->SetActive(true);
    _wiring.Label->SetText(MailSender::GetID());
    PopupService::ShowBannedPopup();
}

void LoadingScreen::Service_Error(SerializeDataService&, const std::string& title, const Errors& errors) {
    _service->Error.Unsubscribe(this);
    // An error code of 500 gives "Code: 500". It is always the mail's tag, but the player sees it
    // only with the general description, not with the one about the connection.
    const std::string code = fmt::format("Code: {}", errors.ErrorCode);
    const std::size_t unresolved = errors.Message.find("resolve destination host");
    const bool isUnstable = unresolved != std::string::npos && unresolved > 0;
    ShowFailure(title,
                isUnstable ? Localization::GetConnectionStabilityDescription()
                           : Localization::GetErrorDescription() + ' ' + code,
                code);
}

void LoadingScreen::Service_NeedUpdated(SerializeDataService&, bool isMandatory) {
    using namespace Localization;
    _service->NeedUpdated.Unsubscribe(this);
    const Ref<DialoguePopup> popup = PopupService::GetDialoguePopup(GetPopupUpdateTitle(), GetPopupUpdateDescription());
    // Both callbacks hold the service themselves and so do not need this screen. This one neither
    // hides the popup nor resumes the service, so the start does not go on by it; with no address
    // under "Android" it opens nothing.
    const auto update = [service = _service] {
        const JsonData addresses = service->GetSettings().GetData("StoreURLs").value_or(JsonData());
        if (const std::optional<std::string> address = addresses.GetString("Android"))
            Device::OpenAddress(*address);
    };
    const auto skip = [service = _service, popup] {
        popup->Hide(true);
        // The service waits for this call before it goes on with the start.
        service->Resume();
    };
    popup->Initialize(GetUpdate(), update, isMandatory ? "" : GetSkip(), skip);
    popup->Show();
}

void LoadingScreen::FirebaseInitializer_Initialized() {
    // Initialized is static and outlives the screen, and OnDestroy does not drop this
    // subscription, so it has to go here. The scene loaded is the next by index, so 0 leads to 1.
    FirebaseInitializer::Initialized().Unsubscribe(this);
    Scene::Current().Load(Scene::Current().ActiveIndex() + 1);
}

} // namespace Korvel::Merge
