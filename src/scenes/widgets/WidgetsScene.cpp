/*
 * Assembles a gallery of widgets on one scrollless column, with a grid of buttons that open
 * dialogs and overlays. BuildWidgetsScene starts the services first, then builds the page from
 * indicators, rewards, tabs and openers, and last the overlays that the openers call on. The
 * sample values are made up here, so nothing needs a saved game. The small Show functions exist to
 * be handed to the opener buttons and run only on a click.
 */
#include "scenes/widgets/WidgetsScene.h"

#include "data/catalogues/Catalogue.h"
#include "data/catalogues/ConsumerVisuals.h"
#include "data/catalogues/CurrencyVisuals.h"
#include "data/config/DataService.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/FreeConsumers.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/ItemReward.h"
#include "data/sync/LocalDataService.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTables.h"
#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsDataStorage.h"
#include "framework/time/TimerController.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/DialogTemplates.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/OverlayTemplates.h"
#include "scenes/widgets/RewardTemplates.h"
#include "scenes/widgets/Tabs.h"
#include "widgets/App.h"
#include "widgets/Skippable.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

constexpr float Width = 1000;

/// A piece of story with nothing in it, to try the skip button on.
class EmptyStory : public Skippable {
    void OnBegin() override {}
    void OnEnd(bool) override {}
};

// Runs before the first widget is built, so that the widgets find their data managers, language
// and reward templates in place.
void StartServices(Node& root) {
    using namespace Serialization;
    CacheSystem::Initialize(std::make_shared<JsonSerializer>(JsonSerializerSettings{.OmitNulls = true}),
                            std::make_shared<PlayerPrefsDataStorage>());
    DataService::Initialize(std::make_shared<LocalDataService>());
    CurrencyVisualDataManager::Initialize({});
    ConsumerVisualDataManager::Initialize(Catalogue::Load<ConsumerVisualDatas>("ConsumerVisualDatas"));
    CooldownColorDataManager::Initialize(Catalogue::Load<CooldownColorDatas>("CooldownColorDatas"));
    PopupService::Initialize();
    // The gallery speaks the device's language, as the game does before the player picks one.
    StringTables::SetLanguage(Localization::GetActiveLanguageCode());
    RegisterRewardTemplates();
    // The start time is passed as a function, so the clock is read when that function is called
    // and not on this line.
    root.AddChild("Clock")->Add<TimerController>(
        {.StartTime = [] { return DateTime::FromUnixMilliseconds(Time::UtcMilliseconds()); }});
}

std::vector<std::shared_ptr<Reward>> SampleRewards(std::size_t count) {
    std::vector<std::shared_ptr<Reward>> rewards{
        std::make_shared<XPReward>(15), std::make_shared<EnergyReward>(10),
        std::make_shared<ItemReward>(Product("Pans", 2), 1), std::make_shared<MoneyReward>(1250)};
    // Four rewards are made and then cut to `count`: 1 leaves just the XP, 3 drops the money. A
    // count above four would pad the list with null pointers, so callers stay between one and
    // four.
    rewards.resize(count);
    return rewards;
}

void AddIndicators(Node& page) {
    Node& bars = Row(page, "Bars", Sized(Width, 100), 36);
    const auto counter = Counter(bars, "Counter", Sized(130, 80), Body(52), "+");
    const auto shake = Shakeable(counter->GetNode());
    ProgressBar(bars, "Progress", Sized(240, 48), Tone::Purple, "⭐")->Initialize(7, 0, 10);
    CountdownBar(bars, "Countdown", Sized(180, 40))->Begin(90, 70);
    CountdownClock(bars, "Clock", Sized(80, 80))->Begin(60, 40);
    Switch(bars, "Switch", Sized(190, 90));

    Node& prices = Row(page, "Prices", Sized(Width, 112), 16);
    const auto free = PriceButton(prices, "FreeButton", Sized(240, 112));
    free->Initialize(std::make_shared<FreeConsumer>(), "WidgetsScene");
    // The subscription is made in the counter's name, and the handler holds its own handles to the
    // counter and the shake. Each run adds 25 to the current value, so 50 becomes 75.
    free->Executed.Subscribe(counter.Get(), [counter, shake] {
        counter->SetValue(counter->Value() + 25, true);
        shake->Execute();
    });
    PriceButton(prices, "MoneyButton", Sized(220, 112))->Initialize(std::make_shared<MoneyConsumer>(120), "WidgetsScene");
    PriceButton(prices, "GemButton", Sized(200, 112))->Initialize(std::make_shared<DiamondConsumer>(9), "WidgetsScene");
    PriceButton(prices, "VideoButton", Sized(280, 112))
        ->Initialize(std::make_shared<RewardedVideosConsumer>(), "WidgetsScene");
}

void AddTabs(Node& page) {
    const auto tabs = Tabs(page, "Tabs", Sized(Width, 480));
    // Builds the page under the view's contents before its header, because AddTab needs the page's
    // content component. It returns the panel for the caller to fill.
    const auto addPage = [&](const char* name, const char* key) -> Node& {
        Node& content = Panel(tabs->Contents(), std::string(name) + "Page", Placement::Fill());
        AddTab(*tabs, std::string(name) + "Tab", key, *content.Add<UI::TabViewContent>());
        return content;
    };

    std::vector<ProgressData> tiers(6);
    const auto track = BuildRewardProgress(addPage("Track", "Claim"), Placement::Fill({12, 8, 12, 12}));
    // Initialised before the loop below, which indexes the items by tier and relies on there being
    // one for each of the six tiers.
    track->Initialize(tiers, {1, 1}, false);
    for (int tier = 0; tier < std::ssize(tiers); ++tier) {
        const auto initializer = track->Items()[tier]->GetNode().Get<RewardProgressItemInitializer>();
        // Shows tiers 1 to 6 with 1, 2, 3, 1, 2 and 3 rewards, which keeps the count within what
        // SampleRewards can fill.
        initializer->Initialize(tier + 1, SampleRewards(tier % 3 + 1));
    }

    Node& cast = Row(addPage("Cast", "ComingSoon"), "Cast", Placement::Fill(), 0);
    // Four characters of 235 take 940 of the 1000 units of width, with no gap between them.
    for (const char* name : {"Sootwick", "Nirelle", "Tavrin", "Ulvey"})
        BuildCharacter(cast, name, Sized(235, 282), name, "Happy");
    // Selected last, when both tabs are there; index 0 is the track, which was added first.
    tabs->SetSelectedIndex(0);
}

template <class T>
void ShowPopup() {
    PopupService::GetPopup<T>()->Show();
}

// Unlike the popups opened through ShowPopup, this one is given its title and description here,
// before it is shown.
void ShowCommonPopup() {
    const auto popup = PopupService::GetPopup<CommonPopup>();
    popup->SetTitle(Localization::GetPopupUpdateTitle());
    popup->SetDescription(Localization::GetPopupUpdateDescription());
    popup->Show();
}

void ShowSupportPopup() {
    PopupService::ShowSupportPopup(Localization::GetMaintenanceTitle(), Localization::GetMaintenanceDescription(),
                                   "Maintenance", ExpressionType::Shy, {}, [] {});
}

void ShowHelpPanel(Node& parent) {
    const auto panel = BuildHelpPanel(parent, "Popup/Settings/Help", {{"⚡", "Popup/HowToPlay/Produce"}});
    // A new panel is built on each click, so each must remove itself on closing, or closed panels
    // would pile up under `parent`.
    panel->Closed.Subscribe(panel.Get(), &BaseEventHelpedPopupItem::Destruct);
    panel->Show();
}

void ShowLoading() {
    Loading::Show();
    // No real loading goes on behind the overlay, so a timer on the scene's root hides it after
    // two seconds.
    TimedCall::After(Scene::Root(), 2, Loading::Hide);
}

void BlinkFade() {
    // The way back starts from the callback of the first change and not on the next line, so that
    // the two do not start together.
    Transitions::Fade().ChangeVisibility(true, false, {}, [] { Transitions::Fade().ChangeVisibility(false); });
}

void AddOpeners(Node& page, Node& popups) {
    Node& grid = page.AddChild("Openers", Sized(Width, 0));
    // Three columns fit, as 3 × 320 + 2 × 18 = 996. The thirteen openers make five rows, the last
    // with a single button, and 5 × 108 + 4 × 18 = 612 of height. The grid is created with a
    // height of 0 and leaves that sum to FitHeight.
    grid.Add<GridLayout>({.CellSize = {320, 108}, .Spacing = {18, 18}, .AlignsLastRow = true});
    FitHeight(grid);
    // The name serves both as the button's text and, after "Open", as its node's name, so it
    // should be unique within the grid.
    const auto add = [&](const std::string& name, Action open) {
        Clickable(TextButton(grid, "Open" + name, {}, name, Tone::Blue))->Click.Subscribe(std::move(open));
    };
    add("Support", ShowSupportPopup);
    add("Common", ShowCommonPopup);
    add("Offline", ShowPopup<ConnectionLostPopup>);
    add("Completed", ShowPopup<GameCompletedPopup>);
    add("HowToPlay", ShowPopup<HowToPlayPopup>);
    add("NoVideos", ShowPopup<NoVideosPopup>);
    add("Tracking", ShowPopup<TrackingPopup>);
    // Holds a reference to the node, which therefore has to live as long as this button can be
    // clicked.
    add("Help", [&popups] { ShowHelpPanel(popups); });
    add("Loading", ShowLoading);
    add("Fade", BlinkFade);
    add("Toast", [] { AlertService::Show(Localization::GetPopupEventRewardClaimed(), AlertType::Success); });
    add("Confetti", [] { ParticleManager::Create("Confetti", {}); });
    // The story is added to the page once, while the button is being made, and each click begins
    // that same component again.
    add("Story", [story = page.Add<EmptyStory>()] { story->Begin(); });
}

} // namespace

void BuildWidgetsScene(Node& root) {
    StartServices(root);
    Backdrop(root, "Background", Color::Hex(0xb9e4d4));
    Node& page = Column(root, "Page", Placement::Fill({.Top = 190}), 32);
    // A sibling of the page and not a child, so the page's column does not lay out the dialogs as
    // further rows.
    Node& popups = root.AddChild("Popups", Placement::Fill());

    AddIndicators(page);
    BuildRewardsRow(page, "Rewards", Sized(Width, 190))->Add<EnumToQuestRewardAttribute>(SampleRewards(4));
    AddTabs(page);
    AddOpeners(page, popups);

    // The openers already refer to these dialogs and overlays, but reach for them only on a click,
    // so building them after the buttons is early enough.
    BuildCommonDialogs(popups);
    BuildParticleManager(root);
    BuildLoading(root);
    BuildFade(root);
    AlertService::Initialize(BuildAlert(root));
    root.AddChild("App")->Add<App>({.Canvas = root, .SkipButton = BuildSkipButton(root)});
}

} // namespace Korvel::Merge
