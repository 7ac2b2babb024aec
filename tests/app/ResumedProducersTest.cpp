#include "ResumedTutorial.h"

namespace Korvel::Merge {
namespace {

/// Two of a kind, which merge into what is introduced.
constexpr char CoffeePots[] = R"(account data Board {"2-4":{"I":"CoffeePots","O":2},"3-4":{"I":"CoffeePots","O":2}})";
constexpr char Builds[] = R"(account data Board {"2-4":{"I":"Builds","O":0},"3-4":{"I":"Builds","O":0}})";
constexpr char MergeTwo[] = "drag 2-4 3-4\nwait 1\nexpect visible TutorialPointer";

/// With the first quest of the second room open, which brings an extra quest and its customer when it is paid.
constexpr char ExtraQuest[] = R"(account data Map {"MapIndex":1,"Introduction":true,"Quests":[1]}
account data Statistics {"Level":3,"XP":60,"Map":1,"Quest":1})";
constexpr char PayQuest[] =
    "tap BackButton\ninclude home.inc\ninclude pay-quest.inc\nuntil TutorialOverlay/CloseButton";

constexpr char ProduceAt00[] = "tap 0-0\nwait 0.5\ntap 0-0";
constexpr char CollectTool[] = "tap 3-4\nuntil InventoryButton";
constexpr char ChooseToolsTab[] = "tap InventoryButton\nuntil ToolsTab\nwait 0.5\ntap ToolsTab";

const Stop Producers[] = {
    {.Name = "ordered-producer",
     .Account = Unpacking("BubbleTeas", 3),
     .Reach = Unpack,
     .Finish = ProduceAt00},
    {.Name = "disappear-producer",
     .Account = Unpacking("SproutPots", 1),
     .Reach = Unpack,
     .Finish = ProduceAt00},
    {.Name = "second-producer",
     .Account = CoffeePots,
     .Reach = MergeTwo,
     .Finish = "tap 3-4\nwait 1.5\ntap InfoBar/InfoButton"},
    {.Name = "second-producer-info",
     .Account = CoffeePots,
     .Reach = std::string(MergeTwo) + "\ntap 3-4\nwait 1.5\nexpect hidden TutorialPointer",
     .Finish = "tap InfoBar/InfoButton"},
    {.Name = "unlocked-item-producer",
     .Account = R"(account data Board {"3-4":{"I":"Keys","O":2}}
account data Inventory [{"I":"Trunks","O":0},null,null,null])",
     // The hand that drags rests, unseen, between its moves.
     .Reach = "include unpack.inc\nexpect visible TutorialPointer 5",
     .Finish = "drag 3-4 0-0"},
};

const Stop Tools[] = {
    {.Name = "tool", .Account = Builds, .Reach = MergeTwo, .Finish = std::string(CollectTool) + "\n" + ChooseToolsTab},
    {.Name = "tool-inventory",
     .Account = Builds,
     .Reach = std::string(MergeTwo) + "\n" + CollectTool,
     .Finish = ChooseToolsTab},
    // Quit again once it has come back, and it still knows that the tool was collected.
    {.Name = "tool-inventory-again",
     .Account = Builds,
     .Reach = std::string(MergeTwo) + "\n" + CollectTool +
              "\nrestart 5\nuntil HomePage/PlayButton\ntap HomePage/PlayButton\nuntil TutorialOverlay 10",
     .Finish = ChooseToolsTab},
    // The tab lies in a popup, and the inventory button leads there again.
    {.Name = "tools-tab",
     .Account = Builds,
     .Reach = std::string(MergeTwo) + "\n" + CollectTool + "\ntap InventoryButton\nuntil ToolsTab\nwait 0.5",
     .Finish = ChooseToolsTab},
    {.Name = "tool-customer",
     .Tables = "wealthy",
     .Account = std::string(ExtraQuest) + "\n" + Builds,
     .Reach = std::string(PayQuest) + R"(
tap TutorialOverlay/CloseButton
until ExtraQuest
tap ExtraQuest
until ExtraQuestPopup/PlayButton
tap ExtraQuestPopup/PlayButton
until TutorialOverlay/CloseButton)",
     .Finish = CloseCard},
    // The map shows it, on the home screen.
    {.Name = "tool-quest",
     .Tables = "wealthy",
     .Account = std::string(ExtraQuest) + "\n" + Builds,
     .Reach = PayQuest,
     .Finish = CloseCard,
     .Return = "until TutorialOverlay/CloseButton"},
};

INSTANTIATE_TEST_SUITE_P(Producers, ResumedTutorial, testing::ValuesIn(Producers), StopName);
INSTANTIATE_TEST_SUITE_P(Tools, ResumedTutorial, testing::ValuesIn(Tools), StopName);

} // namespace
} // namespace Korvel::Merge
