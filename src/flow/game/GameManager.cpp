#include "flow/game/GameManager.h"

#include "board/BoardRecordService.h"
#include "board/collectables/CollectableService.h"
#include "board/collectables/EnergyCollector.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/network/NetworkManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/sync/LocalDataService.h"
#include "engine/core/Log.h"
#include "flow/dialogue/DialogueManager.h"
#include "flow/game/ReplacedStoreNotice.h"
#include "flow/game/RestoredGameNotice.h"
#include "flow/intro/IntroManager.h"
#include "flow/startup/GameInitializer.h"
#include "flow/startup/LoadingComponent.h"
#include "flow/tutorials/TutorialManager.h"
#include "framework/adverts/AdvertService.h"
#include "framework/audio/AudioService.h"
#include "framework/cache/CacheSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/services/AlertService.h"
#include "framework/services/NotificationService.h"
#include "framework/services/VibrationService.h"
#include "framework/transitions/Transitions.h"
#include "meta/events/EventManager.h"
#include "meta/level/LevelManager.h"
#include "meta/maps/MapManager.h"
#include "meta/offers/OfferManager.h"
#include "meta/shop/ShopPopup.h"
#include "services/notifications/LocalNotificationSender.h"
#include "services/notifications/NotificationPermissionManager.h"
#include "ui/screens/Menus.h"
#include "ui/screens/TopBar.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {

namespace {

/// One step of the start. A step that fails is logged and the start goes on, so that the player reaches the home
/// screen with all that did start. True if it succeeded.
template <class Step>
bool TryStep(std::string_view name, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        Log::CurrentException(fmt::format("the start's step \"{}\"", name));
        return false;
    }
}

} // namespace

void GameManager::PrepareScene() {
    GameInitializer::InitCacheSystem();
    if (!NetworkManager::IsInitialized())
        DataService::Initialize(std::make_shared<LocalDataService>());
    GameInitializer::Init();
    PopupService::Initialize();
}

Vector2 GameManager::CellSize() const {
    return _wiring.Mode->GetBoard().CellSize();
}

void GameManager::OnCreated() {
    App::Install(_wiring.MapManager);
    App::Install(_wiring.TaskManager);
    DataService::Current().Banned.Subscribe(this, [] { PopupService::ShowBannedPopup(); });
    CoroutineManager::Initialize(this);
    if (DataService::Current().GameSettings().Dialogue())
        DialogueService::Initialize(_wiring.DialogueManager);
    // The menu announces its first page when it starts, which may be before this does.
    _wiring.MainMenu->SwipyMenu().MenuChanged.Subscribe(this, &GameManager::SwipyMenu_MenuChanged);

    AudioService::Initialize(_wiring.AudioManager);
    VibrationService::Initialize(_wiring.VibrationManager);
    NotificationService::Initialize(_wiring.NotificationManager);
    AlertService::Initialize(_wiring.Alert);
    AdvertService::Initialize(_wiring.Advert);
    CollectableService::Initialize(_wiring.CollectableManager);
}

void GameManager::OnStart() {
    StartRoutine(StartUp());
    BaseGameManager::OnStart();
}

void GameManager::OnDestroy() {
    CoroutineManager::Stop();
    BaseGameManager::OnDestroy();
}

Routine GameManager::StartUp() {
    for (ITransition* screen : {&Transitions::MainMenu(), &Transitions::TopBar(), &Transitions::GameMenu()})
        screen->ChangeVisibility(false, true);
    TryStep("shop", [this] {
        const auto shop = PopupService::GetPopup<ShopPopup>();
        shop->ShowCompleted.Subscribe(this, &GameManager::ShopPopup_ShowCompleted);
        shop->HideStarted.Subscribe(this, &GameManager::ShopPopup_HideStarted);
    });
    TryStep("settings", [this] {
        PlayerData::Settings().Changed.Subscribe(this, &GameManager::OnSettingsChanged);
        OnSettingsChanged();
    });
    TryStep("counters", [this] { PrepareCollector(); });
    TryStep("level", [this] { _wiring.LevelManager->Initialize(); });
    _wiring.HomeMenu->PlayButtonClick.Subscribe(this, &GameManager::Begin);
    // The room shows as soon as the splash goes, and rasterising its art then would hold up that one frame.
    TryStep("room's art", [] { MapManager::Warm(PlayerData::Map()); });
    // And the music, which starts in that frame too, and whose file took it some 12 ms to read.
    TryStep("music's file", [] { AudioService::Current().PrepareMaster(); });

    StartRoutine(LoadBoardAhead());

    co_await Yielders::Get(2);
    _wiring.Splash->Hide();
    TryStep("music", [] { AudioService::Current().PlayMaster(); });
    _wiring.IntroManager->Completed.Subscribe(this, &GameManager::Init);
    // Without its intro the game would never start at all.
    if (!TryStep("intro", [this] { _wiring.IntroManager->Initialize(); }))
        Init();
}

Routine GameManager::LoadBoardAhead() {
    // Halfway through the splash's wait, where a frame has the time: in the frame in which the splash goes, reading
    // the saved board took the board's building half of its time. Should it fail, the board's step reads it again and
    // tells why.
    co_await Yielders::Get(1);
    try {
        _wiring.Mode->LoadBoardAhead();
    } catch (...) {
    }
}

void GameManager::PrepareCollector() {
    const std::shared_ptr<CurrencyCacheData> stored = CacheSystem::Read<CurrencyCacheData>();
    if (PlayerData::Info().IsNewPlayer) {
        const JsonData defaults = DataService::Current().GetDefaultCurrencies();
        stored->SetEnergy(defaults.GetInt("EN").value_or(stored->Energy()));
        stored->SetDiamond(defaults.GetInt("DI").value_or(stored->Diamond()));
        stored->SetMoney(defaults.GetInt("MO").value_or(stored->Money()));
    }
    TopBar::GetEnergyCollector()->SetValue(stored->Energy(), true);
    TopBar::GetDiamondCollector()->SetValue(stored->Diamond(), true);
    TopBar::GetMoneyCollector()->SetValue(stored->Money(), true);
}

void GameManager::OnSettingsChanged() {
    const SettingsData& settings = PlayerData::Settings();
    AudioService::Current().SetMuteSfx(settings.MuteSfx());
    AudioService::Current().SetMuteMaster(settings.MuteMaster());
    AudioService::Current().SetCurrentMasterIndex(settings.MasterAudioIndex());
    VibrationService::SetEnabled(settings.Vibration());
}

void GameManager::Init() {
    if (IsInitialized())
        return;
    _gameMode = _wiring.Mode;
    App::Install(_gameMode);
    _gameMode->Transition().ShowCompleted.Subscribe(this, &GameManager::GameMode_ShowCompleted);
    _gameMode->Transition().HideStarted.Subscribe(this, &GameManager::GameMode_HideStarted);
    _gameMode->Transition().HideCompleted.Subscribe(this, &GameManager::GameMode_HideCompleted);
    TryStep("restored game", [] { RestoredGameNotice::QueueIfDue(); });
    TryStep("replaced store", [] { ReplacedStoreNotice::QueueIfDue(); });
    const bool isBoardBuilt = TryStep("board", [this] { _gameMode->Initialize(_gameMode->TakeBoard()); });
    if (!TryStep("map", [this] { PrepareMapManager(); })) {
        // Nothing will show, so nothing would let the player in.
        App::EnabledEventSystem(LockKey);
        QueueCommandExecutor::Begin();
    }
    TryStep("tutorials", [this] { _wiring.TutorialManager->Initialize(*this); });

    // A board that was not built must not be saved over the one that is stored.
    if (isBoardBuilt)
        BoardRecordService::Initialize(std::make_shared<JsonRecordService>(_gameMode->GetBoard()));
    TryStep("analytics", [] { AnalyticsTracker::Current().OnGameStarted(); });
    TryStep("events", [this] { _wiring.EventManager->Initialize(); });
    TryStep("offers", [this] { _wiring.OfferManager->Initialize(); });
    if (NotificationPermissionManager::IsUserAccessAsked())
        TryStep("notifications", [this] { _wiring.NotificationSender->Initialize(); });
    OnInitialized();
}

} // namespace Korvel::Merge
