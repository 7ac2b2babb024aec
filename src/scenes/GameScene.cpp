/*
 * Builds the game scene in six steps that hand their results on through one shared GameSceneParts.
 * Only the first step runs inside BuildGameScene; the other five are queued with ThenMake and may
 * read only what earlier ones filled. The board feeds the shop and the managers, these feed the
 * menus, and the last step gathers the results into GameManager. App's parts are filled along the
 * way: the skip button, the play button and at last the manager. Moving a build call can therefore
 * leave a later one with an empty Ref.
 */
#include "scenes/GameScene.h"

#include "board/collectables/CollectableManager.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "board/customers/EarnedItemsComponent.h"
#include "data/config/DataService.h"
#include "data/config/DataServiceRecorder.h"
#include "data/settings/PreviewBuildController.h"
#include "engine/scene/Scene.h"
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
#include "ui/screens/BackKey.h"
#include "ui/screens/Menus.h"
#include "ui/screens/TopBar.h"
#include "widgets/App.h"
#include "widgets/overlays/Alert.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

void AddConnectionChecker(const GameLayers& layers) {
    // A factory rather than a node: the pill is made when the checker calls it. The node it is
    // passed goes unused, since the notice belongs on the overlays, whose Ref is captured by value
    // because the layers are only a reference here.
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
    // The loading scene builds its picture with BuildSplash too, so a change there shows in both
    // scenes.
    const SplashParts splash = BuildSplash(overlays, "LoadingSplash");
    return splash.Root->Add<LoadingSplash>(splash.ID);
}

/// After the popups and the game manager, which these work through.
void AddPlayerServices(Node& managers, Ref<BaseGameManager> game) {
    managers.AddChild("SmartlookManager")->Add<SmartlookManager>(game);
    // The level manager is searched for beneath this node, so it must be the Managers layer, where
    // BuildShopAndManagers added it.
    managers.AddChild("RateUsManager")->Add<RateUsManager>(managers.GetInChildren<LevelManager>());
    // GetPopup may find none, and then the permission service is simply not handed over.
    if (const auto settings = PopupService::GetPopup<SpecifyNotificationsPopup>())
        settings->SetPermission(NotificationPermissionService::Current());
    if (const auto admin = PopupService::GetPopup<AdminPopup>())
        admin->TestSuiteRequested.Subscribe(ShowMediationTestSuite);
}

} // namespace

void AddClock(Node& managers) {
    // The start time is a function, so the data source is asked when the controller calls it,
    // whereas the time formats are fetched right here.
    managers.AddChild("TimerController")
        ->Add<TimerController>({
            .StartTime = [] { return DataService::Current().GameSettings().Time(); },
            .Formats = Localization::GetShortTimeFormats(),
        });
}

namespace {

/// What one part of the game scene makes and a later one wires up.
struct GameSceneParts {
    // Only the layers exist from the start. The other fields stay empty until their step runs, so
    // a step must not read what a later one sets.
    explicit GameSceneParts(Node& holder) : Layers(holder) {}

    GameLayers Layers;
    Ref<App> Located;
    Ref<Merge::TopBar> Bar;
    GameModeParts Board;
    Ref<TutorialManager> Tutorials;
    Ref<LevelManager> Levels;
    Ref<MapManager> Maps;
    MainMenuParts Menus;
};

void BuildServicesAndBoard(GameSceneParts& scene) {
    const GameLayers& layers = scene.Layers;
    // The canvas is the scene's root, not what holds the scene while it is made.
    scene.Located = layers.Managers->AddChild("App")->Add<App>({.Canvas = Scene::Root()});
    AddClock(layers.Managers);
    AddConnectionChecker(layers);
    layers.Managers->AddChild("DataServiceRecorder")->Add<DataServiceRecorder>();
    BuildItemManager(layers.Managers);
    BuildObstacleManager(layers.Managers);
    BuildPowerUpManager(layers.Managers);
    // Particles are drawn, so their manager goes on the Effects layer and not, like the three
    // above, on the one for things without a picture.
    BuildParticleManager(layers.Effects);

    scene.Bar = BuildTopBar(layers.TopBar);
    scene.Board = BuildGameMode(layers.Board);
    // Makes the component reachable through App for code that holds no Ref to it. It exists only
    // once the game mode above is built.
    App::Install<EarnedItemsComponent>(scene.Board.Customers.EarnedAndNotepad->EarnedItems());
}

void BuildGamePopups(const GameLayers& layers) {
    BuildQuestPopups(layers.Popups);
    BuildCelebrationPopups(layers.Popups);
    BuildCommonDialogs(layers.Popups);
    BuildShortagePopups(layers.Popups);
    BuildInfoPopup(layers.Popups);
    BuildInventoryPopup(layers.Popups);
}

void BuildPlayerPopups(const GameLayers& layers) {
    BuildInboxPopups(layers.Popups);
    BuildProfilePopups(layers.Popups);
    // The map manager is looked up when the callback runs. It cannot be captured here, because
    // BuildShopAndManagers makes it one step later.
    BuildSettingsPopups(layers.Popups, [] { App::Get<MapManager>()->Reset(); });
    BuildFeedbackPopups(layers.Popups);
    BuildAdminPopups(layers.Popups);
}

void BuildShopAndManagers(GameSceneParts& scene) {
    const GameLayers& layers = scene.Layers;
    const ShopParts shop = BuildShop(layers);
    // Connects the shop to the board's customer tasks. Both ends must exist, which is why the shop
    // comes after the board.
    shop.FlashSales->Changed.Subscribe(&*scene.Board.Customers.Tasks, &CustomerTaskManager::FlashSales_Changed);

    BuildFade(layers.Overlays);
    scene.Located->Parts().SkipButton = BuildSkipButton(layers.Overlays);
    BuildLoading(layers.Overlays);
    AddPreviewMark(layers.Overlays);

    scene.Tutorials = BuildTutorialManager(layers.Managers);
    App::Install(scene.Tutorials);
    // The XP collector is taken from the top bar, which the first step has built.
    scene.Levels = layers.Managers->AddChild("LevelManager")->Add<LevelManager>(TopBar::GetXPCollector());
    // The component sits on Managers but is given the Map layer to work on, along with the manager
    // of the board's notepad and earned items.
    scene.Maps =
        layers.Managers->AddChild("MapManager")->Add<MapManager>({layers.Map, scene.Board.Customers.EarnedAndNotepad});
}

void BuildMenus(GameSceneParts& scene) {
    // Dereferences Maps, so the map manager's step has to come first. The play button that App is
    // given below comes from the home menu made here.
    scene.Menus = BuildMainMenu(scene.Layers, *scene.Maps);
    scene.Located->Parts().PlayButton = scene.Menus.Home->PlayButton();
}

void BuildGameManager(const GameSceneParts& scene) {
    const GameLayers& layers = scene.Layers;
    const GameModeParts& board = scene.Board;
    // Events and offers take the home menu's node and the level manager, so both steps that make
    // these must have run.
    const auto events = BuildEvents(layers, scene.Menus.Home->GetNode(), board.Customers.Tasks, scene.Levels);
    const auto offers = BuildOffers(layers, scene.Menus.Home->GetNode(), scene.Levels);
    // The builders called inside the braces run in the order written, and the manager component is
    // created after them. Reordering the fields would change the order in which those components
    // are made and start. C++ also requires the designators to follow the order of the struct's
    // members.
    const Ref<BaseGameManager> manager =
        layers.Managers->AddChild("GameManager")
            ->Add<GameManager>({
                .Mode = board.Mode,
                .TaskManager = board.Customers.Tasks,
                .MapManager = scene.Maps,
                .LevelManager = scene.Levels,
                .TutorialManager = scene.Tutorials,
                .EventManager = events,
                .OfferManager = offers,
                .DialogueManager = BuildDialogueManager(layers.Dialogue),
                .IntroManager = BuildIntro(layers.Popups),
                .MainMenu = scene.Menus.Main,
                .HomeMenu = scene.Menus.Home,
                .GameMenu = board.Menu,
                .MapsMenu = scene.Menus.Maps,
                .BehindShop = {layers.MainMenu, Ref(&scene.Bar->GetNode())},
                .Splash = BuildLoadingSplash(layers.Overlays),
                .AudioManager = BuildAudioManager(layers.Managers),
                .VibrationManager = layers.Managers->AddChild("VibrationManager")->Add<VibrationManager>(),
                .NotificationManager = BuildNotificationManager(layers.Notices),
                .Alert = BuildAlert(layers.Overlays),
                .CollectableManager = BuildCollectableManager(layers.Effects),
                .Advert = BuildAdvertisementManager(layers.Managers),
                .NotificationSender = BuildNotificationServices(layers.Managers),
            });
    scene.Located->Parts().Manager = manager;
    AddPlayerServices(layers.Managers, manager);
    layers.Managers->AddChild("BackKey")->Add<BackKey>();
    BuildAnalytics(layers.Managers);
    BuildPublisherAnalytics(layers.Managers);
}

} // namespace

/// Components are made in this order, and start in it: what others read comes first. Made whole, the scene took a
/// frame of 15 ms and more, so it is made in parts, a frame each, while the window keeps the loading screen's last
/// picture, which looks as the game's splash does.
void BuildGameScene(Node& root) {
    GameManager::PrepareScene();
    // Shared ownership keeps the parts alive after this function returns: each queued step holds a
    // copy of the pointer, and a reference to a local would dangle by then.
    const auto scene = std::make_shared<GameSceneParts>(root);
    BuildServicesAndBoard(*scene);
    Scene& making = Scene::Current();
    making.ThenMake([scene] { BuildGamePopups(scene->Layers); });
    making.ThenMake([scene] { BuildPlayerPopups(scene->Layers); });
    making.ThenMake([scene] { BuildShopAndManagers(*scene); });
    making.ThenMake([scene] { BuildMenus(*scene); });
    making.ThenMake([scene] { BuildGameManager(*scene); });
}

} // namespace Korvel::Merge
