#include "ResumedTutorial.h"

namespace Korvel::Merge {
namespace {

/// With the crate at 0-0 and what it gave beside it, a tap selects that energy and the next one collects it.
const std::string CollectEnergy = R"(expect text TutorialOverlay/Info Tap the energy to collect it, or merge it first for more.
tap 1-0
wait 0.5
tap 1-0
wait 1
expect pref CurrencyCacheData /Energy )";

/// Two eggs that merge into one in a bubble, which lasts through the restart; popping it for nothing ends the tutorial.
const std::string BubbleAccount = R"(account data Board {"3-4":{"I":"Eggs","O":0},"4-4":{"I":"Eggs","O":0}}
account data Statistics {"Level":3,"XP":60})";
const std::string MakeBubble = "drag 3-4 4-4\nexpect visible TutorialPointer 3";
const std::string PopBubble = R"(tap 3-4
until InfoBar/SkipButton
wait 0.5
tap InfoBar/SkipButton
wait 1
expect pref CurrencyCacheData /Diamond 30
expect cell 3-4 Eggs-1)";

const std::string OpenCrate = "tap 0-0\nuntil InfoBar/LockedButton\nwait 0.5";
const std::string TapCrate = "tap 0-0\nwait 0.5\ntap 0-0\nwait 1.5";

/// The last energy spent on the pan; a free refill ends the tutorial.
const std::string LastEnergyAccount = R"(account data Board {"3-4":{"I":"Pans","O":3}}
account data Statistics {"Level":3,"XP":60})";
const std::string SpendEnergy = "tap 3-4\ntap 3-4\nwait 1";
const std::string RefillFree = R"(tap EnergyCollector
until EnergyPopup/BuyButton
wait 0.5
tap EnergyPopup/BuyButton
until EnergyCollector
expect pref CurrencyCacheData /Energy 100)";

/// The crate that its tutorial kept in place moves again once that has ended.
const std::string MoveCrate = "\nwait 1\ndrag 0-0 6-6\nwait 1\nexpect cell 6-6 RewardCrates-0";

/// The introductions of special items, the first bubble, the crates and the coins, and the first time that the energy
/// runs out.
const Stop Items[] = {
    {.Name = "joker",
     .Account = R"(account data Board {"0-0":{"I":"Jokers","O":2},"1-0":{"I":"Jokers","O":2}})",
     .Reach = "drag 0-0 1-0\nuntil TutorialOverlay/CloseButton",
     .Finish = CloseCard},
    {.Name = "splitter",
     .Account = R"(account data Board {"0-8":{"I":"Splitters","O":0},"1-8":{"I":"Splitters","O":1}})",
     .Reach = "drag 0-8 1-8\nuntil TutorialOverlay/CloseButton",
     .Finish = CloseCard},
    // The bubble keeps its clock through the restart, and has time left.
    {.Name = "bubble",
     .Tables = "lasting-bubbles",
     .Account = BubbleAccount,
     .Reach = MakeBubble,
     .Finish = PopBubble},
    // The selection is not kept, so the bubble is to be tapped again.
    {.Name = "bubble-skip",
     .Tables = "lasting-bubbles",
     .Account = BubbleAccount,
     .Reach = MakeBubble + "\ntap 3-4\nuntil InfoBar/SkipButton\nwait 0.5",
     .Finish = PopBubble},
    {.Name = "reward-crate",
     .Account = Unpacking("RewardCrates", 0),
     .Reach = Unpack,
     .Finish = OpenCrate + "\ntap InfoBar/LockedButton" + MoveCrate},
    {.Name = "reward-crate-button",
     .Account = Unpacking("RewardCrates", 0),
     .Reach = "include unpack.inc\n" + OpenCrate,
     .Finish = OpenCrate + "\ntap InfoBar/LockedButton" + MoveCrate},
    {.Name = "energy-crate",
     .Account = Unpacking("EnergyCrates", 0),
     .Reach = Unpack,
     .Finish = TapCrate + "\n" + CollectEnergy + "102"},
    // The crate is still there, but what it gave is to be collected.
    {.Name = "energy-crate-energy",
     .Account = Unpacking("EnergyCrates", 0),
     .Reach = "include unpack.inc\n" + TapCrate + "\nexpect visible TutorialPointer",
     .Finish = CollectEnergy + "105"},
    {.Name = "merge-coins",
     .Account = R"(account data Board {"3-4":{"I":"Money","O":0}}
account data Inventory [{"I":"Money","O":0},{"I":"Money","O":0},null,null])",
     .Reach = R"(include unpack.inc
tap 0-0
wait 0.5
tap 0-0
expect hidden TutorialOverlay 0.5
include unpack.inc
expect visible TutorialOverlay 2)",
     .Finish = "drag 0-0 3-4\nexpect cell 3-4 Money-1"},
    {.Name = "energy-counter",
     .Tables = "last-energy",
     .Account = LastEnergyAccount,
     .Reach = SpendEnergy + "\nexpect visible TutorialPointer",
     .Finish = RefillFree},
    // The popup closes with the game, and the counter is to be tapped again.
    {.Name = "energy-popup",
     .Tables = "last-energy",
     .Account = LastEnergyAccount,
     .Reach = SpendEnergy + "\ntap EnergyCollector\nuntil EnergyPopup/BuyButton\nwait 0.5",
     .Finish = RefillFree},
};

INSTANTIATE_TEST_SUITE_P(Items, ResumedTutorial, testing::ValuesIn(Items), StopName);

/// What a step was about has gone while the game was closed.
using ResumedItems = ResumedTutorial;

TEST_F(ResumedItems, ABubbleThatFloatedAwayMeanwhileWaitsForTheNext) {
    // The bubble lasts 4 seconds, and the game stays closed for 5.
    const Stop stop{.Tables = "bubbles",
                    .Account = R"(account data Board {"3-4":{"I":"Eggs","O":0},"4-4":{"I":"Eggs","O":0},"5-4":{"I":"Eggs","O":0}}
account data Statistics {"Level":3,"XP":60})"};
    Open(stop);
    Run("drag 3-4 4-4\nexpect visible TutorialPointer 3\nrestart 5\ninclude open-board.inc");
    Run("expect hidden TutorialOverlay\nexpect cell 3-4 Eggs-0\ndrag 3-4 3-6\nexpect cell 3-6 Eggs-0");
    Run("wait 1\ndrag 5-4 3-6\nexpect visible TutorialPointer 3\ntap 2-6\nuntil InfoBar/SkipButton\nwait 0.5");
    Run("tap InfoBar/SkipButton\nwait 1\nexpect pref CurrencyCacheData /Diamond 30\nexpect cell 2-6 Eggs-1");
    Run("expect hidden TutorialOverlay\nexpect pref TutorialsData /Underway []");
    Game->CheckExceptions();
}

TEST_F(ResumedItems, EnergyThatCameBackMeanwhileIsSpentFirst) {
    // Two units come back while the game is closed.
    Open({.Tables = "last-energy", .Account = LastEnergyAccount});
    Run(SpendEnergy + "\nexpect visible TutorialPointer\nrestart 300\ninclude open-board.inc");
    Run("expect hidden TutorialOverlay\nexpect pref CurrencyCacheData /Energy 2\ntap 3-4\ntap 3-4\nwait 0.5");
    Run("expect hidden TutorialOverlay\ntap 3-4\nwait 1\nexpect visible TutorialPointer");
    Run(RefillFree + "\nexpect pref TutorialsData /Underway []");
    Game->CheckExceptions();
}

} // namespace
} // namespace Korvel::Merge
