/*
 * Builds two scenes for testing the board: a loading screen and the board itself with a tools
 * popup. The board scene sets up services and managers first, then the top bar and the board, then
 * the popups, and last the test manager, which takes parts from the earlier steps. The app
 * component is created near the start, and its manager is filled in at the end.
 */
#include "scenes/simulator/FullTestScenes.h"

#include "board/collectables/CollectableManager.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "board/customers/EarnedItemsComponent.h"
#include "board/mode/GameMode.h"
#include "data/config/DataServiceRecorder.h"
#include "data/network/NetworkManager.h"
#include "flow/startup/LoadingComponent.h"
#include "meta/level/LevelManager.h"
#include "scenes/GameLayers.h"
#include "scenes/GameScene.h"
#include "scenes/board/CollectableTemplates.h"
#include "scenes/board/GameModeTemplate.h"
#include "scenes/board/ItemTemplates.h"
#include "scenes/board/NotificationTemplates.h"
#include "scenes/board/ObstacleTemplates.h"
#include "scenes/flow/SplashTemplate.h"
#include "scenes/meta/MapPopupTemplates.h"
#include "scenes/simulator/SimulatorScene.h"
#include "scenes/ui/InfoPopupTemplate.h"
#include "scenes/ui/InventoryPopupTemplate.h"
#include "scenes/ui/ShortagePopupTemplates.h"
#include "scenes/ui/TopBarTemplate.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/DialogTemplates.h"
#include "scenes/widgets/OverlayTemplates.h"
#include "scenes/widgets/PopupFrame.h"
#include "simulator/full/FullTest.h"
#include "simulator/full/FullTestLoadingScreen.h"
#include "simulator/full/FullTestManager.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge::Test {

using namespace Theme;

namespace {

// The parts the scene still has to connect: the popup goes to the tools button and the start
// button to FullTestManager.
struct ToolParts {
    Ref<BasePopup> Popup;
    Ref<UIButton> StartButton;
};

ToolParts BuildTools(Node& parent) {
    const PopupParts popup = Popup(parent, "FullTest", "");
    // Set as plain text, without a localisation key, like the other captions of this panel.
    popup.Title->SetText("Board test");
    Paragraph(popup.Body, "Hint", popup.BodyWidth, "Store replaces the saved board with the starting one.",
              Body(34, SoftInk));
    const auto log = BuildReportLog(popup.Body, Sized(popup.BodyWidth, 560));
    Node& row = Row(popup.Body, "Buttons", Sized(popup.BodyWidth, 100), 14);
    // Buttons line up in the order of the calls: Reset, Store, Start. They take 3 * 240 + 2 * 14 =
    // 748 of the row.
    const auto button = [&](std::string name, std::string caption, Tone tone) {
        return Clickable(TextButton(row, std::move(name), Sized(240, 100), std::move(caption), tone));
    };
    // FullTest handles the log, Reset and Store. Start is returned instead, because the manager
    // that needs it is built later.
    popup.Root->Add<FullTest>({.Log = log,
                               .ResetButton = button("ResetButton", "Reset", Tone::Blue),
                               .StartButton = button("CreateBoardButton", "Store", Tone::Orange)});
    return {popup.Add<BasePopup>(popup.CloseButton), button("StartButton", "Start", Tone::Green)};
}

} // namespace

void BuildFullTestLoadingScene(Node& root) {
    root.AddChild("NetworkManager")->Add<NetworkManager>();
    const SplashParts splash = BuildSplash(root, "FullTestLoadingScreen");
    // The loading component sits on the ID label's own node and is given that same label.
    splash.Root->Add<FullTestLoadingScreen>(splash.ID->GetNode().Add<LoadingComponent>(splash.ID));
}

void BuildFullTestScene(Node& root) {
    PopupService::Initialize();
    const GameLayers layers(root);
    // A reference into the app's own wiring, not a copy, so the assignment to Manager at the end
    // reaches the app.
    App::Wiring& located = layers.Managers->AddChild("App")->Add<App>({.Canvas = root})->Parts();

    AddClock(layers.Managers);
    layers.Managers->AddChild("DataServiceRecorder")->Add<DataServiceRecorder>();
    BuildItemManager(layers.Managers);
    BuildObstacleManager(layers.Managers);
    BuildPowerUpManager(layers.Managers);
    BuildParticleManager(layers.Effects);
    // Notices and collectables are installed before the top bar, board and popups, so whatever
    // those look up while being built is already there.
    NotificationService::Initialize(BuildNotificationManager(layers.Notices));
    CollectableService::Initialize(BuildCollectableManager(layers.Effects));

    BuildTopBar(layers.TopBar);
    const GameModeParts board = BuildGameMode(layers.Board);
    // The component is made as part of the board, so it can be installed only after BuildGameMode.
    App::Install<EarnedItemsComponent>(board.Customers.EarnedAndNotepad->EarnedItems());

    BuildCelebrationPopups(layers.Popups);
    BuildCommonDialogs(layers.Popups);
    BuildShortagePopups(layers.Popups);
    BuildInfoPopup(layers.Popups);
    BuildInventoryPopup(layers.Popups);

    const ToolParts tools = BuildTools(layers.Popups);
    // The way home is hidden, not removed, because the game mode built it as one of its parts. The
    // tools button takes over its parent and placement.
    Node& home = board.Mode->BackButton()->GetNode();
    home.SetActive(false);
    Clickable(IconButton(home.Parent(), "ToolsButton", home.GetPlacement(), "🧪"))
        ->Click.Subscribe(tools.Popup.Get(), [popup = tools.Popup] { popup->Show(); });

    // LevelManager takes the XP collector from TopBar's static accessor, which is why the top bar
    // has to be built before this point.
    located.Manager =
        layers.Managers->AddChild("FullTestManager")
            ->Add<FullTestManager>({
                .Mode = board.Mode,
                .TaskManager = board.Customers.Tasks,
                .LevelManager = layers.Managers->AddChild("LevelManager")->Add<LevelManager>(TopBar::GetXPCollector()),
                .StartButton = tools.StartButton,
            });
}

} // namespace Korvel::Merge::Test
