/*
 * Builds the balancing simulator: a panel with four test tabs above a shared report log. AddPage
 * makes a tab with the common controls, then a builder for that tab adds its own inputs to the
 * form and puts the test component on the page's root. One logger, created before the tabs, is
 * passed to all four pages. The Test component comes last, since it takes the tabs, two of the
 * tests, the logger and the refresh button.
 */
#include "scenes/simulator/SimulatorScene.h"

#include "flow/startup/GameInitializer.h"
#include "scenes/theme/Controls.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/OverlayTemplates.h"
#include "scenes/widgets/Tabs.h"
#include "simulator/Test.h"
#include "simulator/engine/ReportLog.h"
#include "simulator/tabs/CustomerTaskTest.h"
#include "simulator/tabs/TaskTableTests.h"
#include "simulator/tabs/WeightTest.h"
#include "ui/player/admin/MergeItemInput.h"

namespace Korvel::Merge::Test {

using namespace Theme;

namespace {

constexpr float Width = 980;
constexpr float RowHeight = 80;
// The panel starts at 112 and ends at 112 + 860 = 972. The log starts at 130 + 860 = 990, so a
// change here moves both and keeps the gap of 18.
constexpr float FormHeight = 860;
// Two choices of 64 with a gap of 6.
constexpr float PickerHeight = 134;
// Three pickers of 316 with gaps of 16 fill the width exactly: 948 + 32 = 980. A fourth needs
// narrower pickers.
constexpr int PickerCount = 3;

/// A tab's page: its own inputs from the top down, and the common controls along the bottom.
struct Page {
    // Carries the tab's content component and, later, its test; Form is the column inside it for
    // the tab's inputs.
    Ref<Node> Root;
    Ref<Node> Form;
    TestTab::Controls Controls;
};

Ref<Node> AddRow(Node& column) {
    return Row(column, "Row", Sized(Width, RowHeight), 16);
}

// Adds two children to the row, the caption and then the field, and returns the field. The
// starting value is put in as text.
Ref<InputField> NumberField(Node& row, std::string name, std::string caption, std::string value) {
    InlineLabel(row, "Caption", std::move(caption), Body(34));
    const auto field = TextField(row, std::move(name), Sized(130, RowHeight), {});
    field->SetText(std::move(value));
    return field;
}

// The node's name comes from the caption, so "Reset" gives "ResetButton" and a new caption renames
// the node.
Ref<UIButton> CaptionedButton(Node& row, const std::string& caption, Tone tone, float width = 300) {
    return Clickable(TextButton(row, caption + "Button", Sized(width, 92), caption, tone));
}

Ref<MergeItemInput> BuildPicker(Node& parent, float width) {
    Node& picker = Column(parent, "MergeItemInput", Sized(width, PickerHeight), 6);
    const auto chains = Choice(picker, "Chains", Sized(width, 64));
    return picker.Add<MergeItemInput>(chains, Choice(picker, "Levels", Sized(width, 64)));
}

Page AddPage(UI::TabView& tabs, const std::string& name, std::string caption, TaskLogger& logger) {
    Node& root = tabs.Contents()->AddChild(name, Placement::Fill());
    const auto header = AddTab(tabs, caption + "Tab", "", root.Add<UI::TabViewContent>());
    // The header may hold several labels, some of them inactive, so the caption is set on every
    // one; a skipped label would keep the text that AddTab was given.
    for (const Ref<Text>& label : header->GetNode().GetAllInChildren<Text>(Inactive::Include))
        label->SetText(caption);

    // Two rows and their gap take 2 * 80 + 16 = 176 of the 190. The form's bottom inset of 206
    // leaves 16 above the footer.
    Node& footer = Column(root, "Footer", Placement::Band(Anchor::Bottom, 190), 16);
    Node& options = AddRow(footer);
    Node& buttons = AddRow(footer);
    // Both rows exist already, so the options stay above the buttons although the buttons are
    // created first.
    TestTab::Controls controls{.Logger = logger,
                               .ResetButton = CaptionedButton(buttons, "Reset", Tone::Blue),
                               .StartButton = CaptionedButton(buttons, "Start", Tone::Green),
                               .UserCount = NumberField(options, "UserCount", "Players", "1"),
                               .DuplicatesToggle =
                                   CheckBox(options, "DuplicatesToggle", Sized(310, 64), "Duplicates", true),
                               .RewardsToggle = CheckBox(options, "RewardsToggle", Sized(270, 64), "Rewards", true)};
    return {root, Column(root, "Form", Placement::Fill({0, 0, 0, 206}), 14, Anchor::Center), std::move(controls)};
}

Ref<CustomerTaskTest> BuildCustomerTab(const Page& page) {
    Node& place = AddRow(page.Form);
    CustomerTaskTest::Wiring wiring{.Common = page.Controls,
                                    .Level = NumberField(place, "Level", "Level", "1"),
                                    .Order = NumberField(place, "Order", "Step", "0"),
                                    .Index = NumberField(place, "Index", "Place", "0")};
    // Set after the initialiser, so that the button follows the three fields in the row.
    wiring.LoadButton = CaptionedButton(place, "Load", Tone::Orange, 190);

    // The first pass builds the orders and the second the producers, each as a heading with a row
    // of pickers. The inputs are stored from left to right as they stand on screen.
    for (const bool isOrder : {true, false}) {
        Label(page.Form, "Heading", Sized(Width, 40), isOrder ? "Orders" : "Producers", Body(34, SoftInk));
        Node& row = Row(page.Form, isOrder ? "Orders" : "Producers", Sized(Width, PickerHeight), 16);
        for (int picker = 0; picker < PickerCount; ++picker) {
            (isOrder ? wiring.OrderInputs : wiring.ProducerInputs).push_back(BuildPicker(row, 316));
        }
    }
    return page.Root->Add<CustomerTaskTest>(std::move(wiring));
}

TaskTableTest::Gauge BuildGauge(Node& form) {
    const auto text = Label(form, "ProgressText", Sized(Width, 90), {}, Body(34, SoftInk));
    return {text, ProgressBar(form, "Progress", Sized(760, 48))};
}

void BuildLevelTab(const Page& page) {
    // Built in a statement of its own because the arguments of a call have no fixed order of
    // evaluation. Inside the call below, the row could end up under the gauge.
    const auto level = NumberField(AddRow(page.Form), "Level", "Level", "1");
    page.Root->Add<LevelTest>(page.Controls, BuildGauge(page.Form), level);
}

void BuildExtraTab(const Page& page) {
    Node& row = AddRow(page.Form);
    const auto map = NumberField(row, "Map", "Map", "1");
    const auto quest = NumberField(row, "Quest", "Extra quest", "");
    page.Root->Add<ExtraTest>(page.Controls, BuildGauge(page.Form), map, quest);
}

Ref<WeightTest> BuildWeightTab(const Page& page) {
    // The heading and the picker are finished before the call that adds the taps row, so the row
    // lands beneath them.
    Label(page.Form, "Heading", Sized(Width, 40), "Producer", Body(34, SoftInk));
    const auto producer = BuildPicker(page.Form, 520);
    return page.Root->Add<WeightTest>(page.Controls, producer,
                                      NumberField(AddRow(page.Form), "TapCount", "Taps", "100"));
}

} // namespace

// The log takes a builder for its blocks. The builder reads the viewport's width when it runs, so
// a block wraps to the width the list has at that moment.
Ref<ReportLog> BuildReportLog(Node& parent, const Placement& placement) {
    constexpr float Margin = 28;
    Node& plate = Plate(parent, "ReportLog", placement, "ui/rounded", Color::Hex(0x33231a));
    const auto list = ScrollList(plate, "Result", Placement::Fill({Margin, 16, Margin, 16}), 30);
    return plate.Add<ReportLog>(list, [list](Node& content) {
        return Paragraph(content, "Block", list->Viewport().Size().X, {}, Body(32, White, TextAlign::Left));
    });
}

void BuildSimulatorScene(Node& root) {
    // Runs before any test component is created.
    GameInitializer::InitCacheSystem();
    root.AddChild("Background", Placement::Fill())->Add<Image>("ui/wallpaper", ImageFit::Tile);
    Label(root, "Title", Placement::Band(Anchor::Top, 110, 0, 40), "Balancing simulator",
          Body(52, Ink, TextAlign::Left));
    const auto refresh = Clickable(TextButton(
        root, "RefreshButton", Placement::Docked(Anchor::TopRight, {-24, -12}, {250, 88}), "Refresh", Tone::Blue));

    const auto log = BuildReportLog(root, Placement::Fill({20, 130 + FormHeight, 20, 20}));
    // Pages take the logger by reference, so it has to exist before the first AddPage and stay in
    // the tree as long as they do.
    TaskLogger& logger = root.AddChild("TaskLogger")->Add<TaskLogger>(log);

    Node& panel = Panel(root, "Panel", Placement::Band(Anchor::Top, FormHeight, -112, 16));
    const auto tabs = Tabs(panel, "TabView", Placement::Fill({30, 26, 30, 24}), 84);
    // The calls set the order of the tabs. A Page can be a temporary, since the builders copy its
    // controls into the test and keep no reference to the Page itself.
    const auto customerTab = BuildCustomerTab(AddPage(tabs, "CustomerTaskTest", "Customer", logger));
    BuildLevelTab(AddPage(tabs, "LevelTest", "Level", logger));
    BuildExtraTab(AddPage(tabs, "ExtraTest", "Extra", logger));
    const auto weightTab = BuildWeightTab(AddPage(tabs, "WeightTest", "Weight", logger));

    BuildLoading(root);
    root.AddChild("Test")->Add<Test>({tabs, customerTab, weightTab, logger, refresh});
}

} // namespace Korvel::Merge::Test
