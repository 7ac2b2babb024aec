/*
 * Plays each kind of producer and obstacle twice over one restart, to show that its state survives
 * being saved and that its clocks count the time the game was closed. A table row gives the board,
 * the steps before and after the restart and the seconds between them. The one test body joins
 * these into a single script, runs it on a fresh driver, and also compares the widget tree just
 * before the restart with a stored one. A new kind therefore needs a row and a tree file, but no
 * new test code.
 */
#include <gmock/gmock.h>

#include "driver/Script.h"

namespace Korvel::Drive {
namespace {

/// One kind of producer or obstacle, played from a saved board, through a restart, to its end. Products go to the
/// nearest free cell, which for a producer on 3-4 means 2-4, 4-4, 3-3 and 3-5.
struct Life {
    // Ends both the test's name and that of its tree file, trees/life-Name, so the two must be
    // renamed together. It must be unique and keep to letters, digits and underscores, as
    // GoogleTest asks of parameter names.
    const char* Name;
    // The whole JSON object of the saved board, outer braces included, with cells keyed as
    // column-row.
    const char* Board;
    // Script lines played on the opened board, up to the state that has to survive the restart.
    const char* Before;
    // How long the game stays closed. It decides what the second half finds: the Bubble row has 60
    // seconds and loses 30 here, so the bubble is still there when the board opens and can end
    // soon after.
    int SecondsClosed;
    // Script lines played once the board is open again. The selection does not last over the
    // restart, so a producer needs its selecting tap once more.
    const char* After;
};

// The first tap on an item selects it and later ones use it, which is why taps mostly come in
// pairs. In the Cooldown row four taps make two products: the first selects, the second fills 2-4,
// the third fills 4-4 and starts the clock, and the fourth makes nothing, so 3-3 is still empty.
// After the restart two more taps make nothing either, until the clock has run out and a single
// tap fills 3-3. An "empty" check on the next cell in line thus proves that a tap was refused.
const Life Lives[]{
    {"Producer", R"({"3-4":{"I":"Pans","O":3},"0-0":{"I":"Pans","O":3,"Lc":true}})", R"(
        tap 3-4
        expect cell 2-4 empty
        tap 3-4
        expect cell 2-4 Eggs-0
        tap 0-0
        tap 0-0
        expect cell 1-0 empty
        wait 1
        expect pref CurrencyCacheData /Energy 99)",
     5, R"(
        tap 3-4
        tap 3-4
        expect cell 4-4 Eggs-0)"},

    {"Cooldown", R"({"3-4":{"I":"Ovens","O":3}})", R"(
        tap 3-4
        tap 3-4
        expect hidden CooldownObstacle/Cronometer
        tap 3-4
        expect visible CooldownObstacle/Cronometer
        tap 3-4
        expect cell 4-4 Breads-0
        expect cell 3-3 empty)",
     70, R"(
        expect visible CooldownObstacle/Cronometer
        tap 3-4
        tap 3-4
        expect cell 3-3 empty
        expect hidden CooldownObstacle 30
        tap 3-4
        expect cell 3-3 Breads-0
        expect visible CooldownObstacle/Cronometer 1
        wait 1
        expect pref BoardPlayerData /JSON/3-4/Ob/In 1
        expect pref BoardPlayerData /JSON/3-4/Ob/C/A 7)"},

    {"Around", R"({"3-4":{"I":"Hives","O":3}})", R"(
        expect cell 2-3 Honey-0
        expect cell 2-5 Honey-0
        expect cell 3-3 empty)",
     200, R"(
        expect cell 3-3 Honey-0
        expect cell 4-3 Honey-0
        expect cell 4-4 empty)"},

    {"DisappearLimit", R"({"3-4":{"I":"SproutPots","O":0}})", R"(
        tap 3-4
        tap 3-4)",
     5, R"(
        tap 3-4
        tap 3-4
        expect cell 4-4 Veggies-0
        expect cell 3-4 empty)"},

    // The first replacement is a producer too, so the pool hands back the very object that is still producing.
    {"OrderLimit", R"({"3-4":{"I":"BubbleTeas","O":4}})", R"(
        tap 3-4
        tap 3-4
        tap 3-4
        expect cell 3-4 BubbleTeas-3)",
     5, R"(
        tap 3-4
        tap 3-4
        expect cell 3-3 Drinks-0
        expect cell 3-4 BubbleTeas-0)"},

    {"WantedItem", R"({"3-4":{"I":"Trunks","O":0},"0-0":{"I":"Keys","O":2},"0-8":{"I":"Keys","O":2}})", R"(
        tap 3-4
        tap 3-4
        expect cell 2-4 empty
        drag 0-0 3-4
        expect cell 0-0 empty
        expect hidden ItemObstacle/Sign
        wait 0.5
        tap 3-4
        tap 3-4
        expect cell 4-4 Toys-0
        expect visible ItemObstacle/Sign)",
     5, R"(
        expect pref BoardPlayerData /JSON/3-4/Li/Co 2
        tap 3-4
        tap 3-4
        expect cell 3-3 empty
        drag 3-4 0-8
        wait 0.5
        expect cell 0-8 Trunks-0
        tap 0-8
        expect cell 1-8 Toys-0)"},

    {"TwoWantedItemsOfOneChain",
     R"({"3-4":{"I":"Looms","O":3},"3-7":{"I":"Looms","O":4},"0-0":{"I":"Keys","O":0},"1-0":{"I":"Keys","O":1},)"
     R"("2-0":{"I":"ProducerCards","O":0}})",
     R"(
        drag 0-0 3-4
        expect cell 0-0 empty)",
     5, R"(
        drag 2-0 3-4
        expect text ExtendedUsagePowerUp +2
        drag 1-0 3-7
        expect cell 1-0 empty
        expect cell 3-7 Looms-4)"},

    {"Lock", R"({"3-4":{"I":"RewardCrates","O":0},"3-7":{"I":"RewardCrates","O":0},"0-0":{"I":"CrateCards","O":0}})",
     R"(
        tap 3-4
        tap 3-4
        expect visible LockedObstacle/Cronometer
        tap 3-7
        tap 3-7
        wait 1
        expect pref BoardPlayerData /JSON/3-4/Ob/S true
        expect pref BoardPlayerData /JSON/3-7/Ob/S false)",
     200, R"(
        expect pref BoardPlayerData /JSON/3-4/Ob/Com true
        expect pref BoardPlayerData /JSON/3-7/Ob/Com false
        drag 0-0 3-4
        wait 0.5
        tap 3-4
        tap 3-4
        expect cell 3-4 RewardCrates-0
        tap 3-4
        expect cell 3-3 Money-0
        expect cell 3-4 empty)"},

    {"Progressive", R"({"3-4":{"I":"Rods","O":3},"0-0":{"I":"Rods","O":3}})", R"(
        tap 3-4
        tap 3-4
        tap 3-4
        expect cell 2-4 empty
        tap 3-4
        expect cell 2-4 Fish-0
        wait 1
        expect pref BoardPlayerData /JSON/3-4/In 0
        tap 3-4
        expect visible UpperIcon)",
     5, R"(
        drag 3-4 0-0
        wait 0.5
        expect cell 0-0 Rods-3
        tap 0-0
        expect cell 1-0 empty
        tap 0-0
        expect cell 1-0 Fish-0)"},

    // It costs a coin a tap, and the player has coins for the charges but not for the product.
    {"BreakingOpen", R"({"3-4":{"I":"PiggyBanks","O":0},"0-0":{"I":"Money","O":1},"1-0":{"I":"Money","O":0}})", R"(
        tap 0-0
        expect cell 0-0 Money-1
        tap 0-0
        expect cell 0-0 empty
        tap 3-4
        tap 3-4
        tap 3-4
        tap 3-4
        tap 3-4
        expect cell 3-4 PiggyBanks-0)",
     5, R"(
        tap 1-0
        tap 1-0
        tap 3-4
        tap 3-4
        expect cell 3-4 Cakes-0
        expect hidden DisappearProgressiveProducerItem)"},

    {"PowerUp",
     R"({"3-4":{"I":"Pans","O":3,"PU":{"Type":1,"Count":1}},"0-0":{"I":"Pans","O":3,"PU":{"Type":1,"Count":2}},)"
     R"("3-7":{"I":"Ovens","O":3,"PU":{"Type":1,"Count":1}}})",
     R"(
        tap 3-7
        tap 3-7
        expect hidden CooldownObstacle
        drag 0-0 3-4
        wait 0.5
        tap 3-4)",
     5, R"(
        expect text ExtendedUsagePowerUp +2
        tap 3-4
        tap 3-4
        tap 3-4
        expect hidden ExtendedUsagePowerUp)"},

    {"Bubble", R"({"3-4":{"I":"Money","O":1,"Ob":{"Type":5,"Du":60,"C":{"Type":3}}}})", R"(
        tap 3-4
        tap 3-4
        expect cell 3-4 Money-1
        expect pref CurrencyCacheData /Money 0)",
     30, R"(
        expect visible BubbleObstacle
        expect hidden BubbleObstacle 30
        expect cell 3-4 Eggs-0)"},

    {"Cover",
     R"({"3-4":{"I":"Eggs","O":0},"6-8":{"I":"Eggs","O":0},"2-4":{"I":"Eggs","O":1,"Lc":true,"Ob":{"Type":1,"O":0}},)"
     R"("2-3":{"I":"Eggs","O":2,"Lc":true,"Ob":{"Type":1,"O":1}}})",
     R"(
        drag 6-8 3-4
        wait 1
        expect pref BoardPlayerData /JSON/2-4/Ob absent
        expect pref BoardPlayerData /JSON/2-3/Ob/Type 1)",
     5, R"(
        drag 3-4 2-4
        wait 0.5
        expect hidden DisabledItemObstacle
        drag 2-4 2-3
        expect cell 2-3 Eggs-3)"},

    {"LevelCover",
     R"({"3-4":{"I":"Eggs","O":0},"2-4":{"I":"Eggs","O":0,"Lc":true,"Ob":{"Type":2,"L":1,"O":2}},)"
     R"("2-3":{"I":"Eggs","O":1,"Lc":true,"Ob":{"Type":2,"L":12,"O":2}}})",
     R"(
        drag 3-4 2-4
        expect cell 2-4 Eggs-1)",
     5, R"(
        expect text LevelItemObstacle 12
        drag 2-4 2-3
        wait 0.5
        expect cell 2-3 Eggs-1)"},
};

class ItemLives : public testing::TestWithParam<Life> {};

TEST_P(ItemLives, GoOnAcrossARestart) {
    const Life& life = GetParam();
    // Only this template is parsed for braces. The rows go in as arguments, so the braces of their
    // JSON are not doubled. The wait gives the last steps of the first half a second to settle
    // before the tree is compared and the game is closed.
    const Script script = Script::FromText(fmt::format(R"(
        account data Board {1}
        include {0}/start.inc
        {2}
        wait 1
        expect tree all {0}/trees/life-{5}
        restart {3}
        include {0}/open-board.inc
        {4})",
                                                       VELMORA_PLAY_SCRIPTS, life.Board, life.Before,
                                                       life.SecondsClosed, life.After, life.Name));
    Merge::Options options;
    // The script is read before the driver exists because it may carry options of its own, which
    // the driver takes when it is built. The producers' tables are appended afterwards, and so add
    // to any directories that those options name.
    ParseOptions(Merge::Program::Driver, script.Options(), options);
    options.TablesDirectories.emplace_back(VELMORA_PLAY_SCRIPTS "/tables/producers");

    Driver driver(options);
    driver.Launch();
    script.Run(driver);
    // The exceptions are checked after the game has quit, so that those raised while it closes can
    // fail the test too.
    driver.Quit();
    driver.CheckExceptions();
}

// Makes one test of each row and names it after the row, as in
// EveryKind/ItemLives.GoOnAcrossARestart/Cooldown, so that a single kind can be run by a filter.
INSTANTIATE_TEST_SUITE_P(EveryKind, ItemLives, testing::ValuesIn(Lives),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Korvel::Drive
