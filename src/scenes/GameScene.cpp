#include "scenes/GameScene.h"

#include "board/collectables/CollectableManager.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "board/customers/EarnedItemsComponent.h"
#include "data/config/DataService.h"
#include "data/config/DataServiceRecorder.h"
#include "data/settings/PreviewBuildController.h"
#include "flow/game/GameManager.h"
#include "flow/startup/LoadingComponent.h"
#include "framework/audio/AudioManager.h"
#include "framework/io/ConnectionChecker.h"
#include "framework/services/VibrationManager.h"
#include "framework/time/TimerController.h"
#include "meta/level/LevelManager.h"
#include "meta/maps/MapManager.h"
#include "meta/shop/FlashSalesManager.h"
#include "scenes/GameLayers.h"
#include "scenes/board/CollectableTemplates.h"
#include "scenes/board/GameModeTemplate.h"
#include "scenes/board/ItemTemplates.h"
#include "scenes/board/NotificationTemplates.h"
#include "scenes/board/ObstacleTemplates.h"
#include "scenes/flow/SplashTemplate.h"
#include "scenes/flow/StoryTemplates.h"
#include "scenes/flow/TutorialTemplates.h"
#include "scenes/framework/AudioManagerTemplate.h"
#include "scenes/meta/EventTemplates.h"
#include "scenes/meta/MapPopupTemplates.h"
#include "scenes/meta/OfferTemplates.h"
#include "scenes/meta/ShopTemplates.h"
#include "scenes/services/AdvertTemplates.h"
#include "scenes/services/AnalyticsTemplate.h"
#include "scenes/services/NotificationServicesTemplate.h"
#include "scenes/theme/Theme.h"
#include "scenes/ui/InfoPopupTemplate.h"
#include "scenes/ui/InventoryPopupTemplate.h"
#include "scenes/ui/MenuTemplates.h"
#include "scenes/ui/PlayerPopupTemplates.h"
#include "scenes/ui/ShortagePopupTemplates.h"
#include "scenes/ui/TopBarTemplate.h"
#include "scenes/widgets/DialogTemplates.h"
#include "scenes/widgets/Labels.h"
#include "scenes/widgets/OverlayTemplates.h"
#include "services/notifications/NotificationPermissionService.h"
#include "services/rating/RateUsManager.h"
#include "services/recording/SmartlookManager.h"
#include "ui/player/admin/AdminPopup.h"
#include "ui/player/settings/SpecifyNotificationsPopup.h"
#include "ui/screens/Menus.h"
#include "ui/screens/TopBar.h"
#include "widgets/App.h"
#include "widgets/overlays/Alert.h"
#include "widgets/popups/CommonPopups.h"
#include "ui/screens/BackKey.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

void AddConnectionChecker(const GameLayers& layers) {
    const auto notice = [overlays = layers.Overlays](Node&) -> Ref<Node> {
        Node& pill = Theme::Plate(overlays, "OfflineNotice", Placement::Centered({560, 120}), "ui/pill");
        Theme::Icon(pill, "Icon", Placement::At(Anchor::Left, {72, 4}, {72, 72}), "📡");
        Theme::LocalizedLabel(pill, "Label", Placement::Fill({120, 12, 36, 20}), "Popup/ConnectionLost/Title");
        return pill;
    };
    layers.Managers->AddChild("ConnectionChecker")->Add<ConnectionChecker>({notice, ConnectionLostPopup::ShowThen});
}

void AddPreviewMark(Node& overlays) {
    const Placement corner = Placement::Docked(Anchor::BottomRight, {-16, 0}, {200, 36});
    Theme::Label(overlays, "PreviewBuildController", corner, "Preview", Theme::Outlined(26))
        ->GetNode()
        .Add<PreviewBuildController>();
}

Ref<LoadingSplash> BuildLoadingSplash(Node& overlays) {
    const SplashParts splash = BuildSplash(overlays, "LoadingSplash");
    return splash.Root->Add<LoadingSplash>(splash.ID);
}

/// After the popups and the game manager, which these work through.
void AddPlayerServices(Node& managers, Ref<BaseGameManager> game) {
    managers.AddChild("SmartlookManager")->Add<SmartlookManager>(game);
    managers.AddChild("RateUsManager")->Add<RateUsManager>(managers.GetInChildren<LevelManager>());
    if (const auto settings = PopupService::GetPopup<SpecifyNotificationsPopup>())
        settings->SetPermission(NotificationPermissionService::Current());
    if (const auto admin = PopupService::GetPopup<AdminPopup>())
        admin->TestSuiteRequested.Subscribe(ShowMediationTestSuite);
}

} // namespace

void AddClock(Node& managers) {
    managers.AddChild("TimerController")
        ->Add<TimerController>({
            .StartTime = [] { return DataService::Current().GameSettings().Time(); },
            .Formats = Localization::GetShortTimeFormats(),
        });
}

/// Components are made in this order, and start in it: what others read comes first.
void BuildGameScene(Node& root) {
    GameManager::PrepareScene();
    const GameLayers layers(root);
    App::Wiring& located = layers.Managers->AddChild("App")->Add<App>({.Canvas = root})->Parts();

    AddClock(layers.Managers);
    AddConnectionChecker(layers);
    layers.Managers->AddChild("DataServiceRecorder")->Add<DataServiceRecorder>();
    BuildItemManager(layers.Managers);
    BuildObstacleManager(layers.Managers);
    BuildPowerUpManager(layers.Managers);
    BuildParticleManager(layers.Effects);

    const Ref<TopBar> topBar = BuildTopBar(layers.TopBar);
    const GameModeParts board = BuildGameMode(layers.Board);
    App::Install<EarnedItemsComponent>(board.Customers.EarnedAndNotepad->EarnedItems());

    BuildQuestPopups(layers.Popups);
    BuildCelebrationPopups(layers.Popups);
    BuildCommonDialogs(layers.Popups);
    BuildShortagePopups(layers.Popups);
    BuildInfoPopup(layers.Popups);
    BuildInventoryPopup(layers.Popups);
    BuildInboxPopups(layers.Popups);
    BuildProfilePopups(layers.Popups);
    BuildSettingsPopups(layers.Popups, [] { App::Get<MapManager>()->Reset(); });
    BuildFeedbackPopups(layers.Popups);
    BuildAdminPopups(layers.Popups);
    const ShopParts shop = BuildShop(layers);
    shop.FlashSales->Changed.Subscribe(&*board.Customers.Tasks, &CustomerTaskManager::FlashSales_Changed);

    BuildFade(layers.Overlays);
    located.SkipButton = BuildSkipButton(layers.Overlays);
    BuildLoading(layers.Overlays);
    AddPreviewMark(layers.Overlays);

    const Ref<TutorialManager> tutorials = BuildTutorialManager(layers.Managers);
    App::Install(tutorials);
    const auto levels = layers.Managers->AddChild("LevelManager")->Add<LevelManager>(TopBar::GetXPCollector());
    const auto maps =
        layers.Managers->AddChild("MapManager")->Add<MapManager>({layers.Map, board.Customers.EarnedAndNotepad});
    const MainMenuParts menus = BuildMainMenu(layers, maps);
    located.PlayButton = menus.Home->PlayButton();
    const auto events = BuildEvents(layers, menus.Home->GetNode(), board.Customers.Tasks, levels);
    const auto offers = BuildOffers(layers, menus.Home->GetNode(), levels);
    located.Manager =
        layers.Managers->AddChild("GameManager")
            ->Add<GameManager>({
                .Mode = board.Mode,
                .TaskManager = board.Customers.Tasks,
                .MapManager = maps,
                .LevelManager = levels,
                .TutorialManager = tutorials,
                .EventManager = events,
                .OfferManager = offers,
                .DialogueManager = BuildDialogueManager(layers.Dialogue),
                .IntroManager = BuildIntro(layers.Popups),
                .MainMenu = menus.Main,
                .HomeMenu = menus.Home,
                .GameMenu = board.Menu,
                .MapsMenu = menus.Maps,
                .BehindShop = {layers.MainMenu, Ref(&topBar->GetNode())},
                .Splash = BuildLoadingSplash(layers.Overlays),
                .AudioManager = BuildAudioManager(layers.Managers),
                .VibrationManager = layers.Managers->AddChild("VibrationManager")->Add<VibrationManager>(),
                .NotificationManager = BuildNotificationManager(layers.Notices),
                .Alert = BuildAlert(layers.Overlays),
                .CollectableManager = BuildCollectableManager(layers.Effects),
                .Advert = BuildAdvertisementManager(layers.Managers),
                .NotificationSender = BuildNotificationServices(layers.Managers),
            });
    AddPlayerServices(layers.Managers, located.Manager);
    layers.Managers->AddChild("BackKey")->Add<BackKey>();
    BuildAnalytics(layers.Managers);
    BuildPublisherAnalytics(layers.Managers);
}

} // namespace Korvel::Merge
