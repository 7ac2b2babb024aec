#include "ResumedTutorial.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "data/player/TutorialsData.h"
#include "driver/Script.h"
#include "engine/storage/Preferences.h"
#include "flow/tutorials/TutorialManager.h"
#include "framework/cache/CacheSystem.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

using Drive::Script;
using Json = nlohmann::ordered_json;

/// A full inventory would have the inventory tutorial count as known, and the player's level opens both.
constexpr char InventoryAccount[] = R"(account data Board {"4-5":{"I":"Eggs","O":3},"2-2":{"I":"Breads","O":1}}
account data Statistics {"Level":4,"XP":120})";
constexpr char ShopAccount[] = R"(account data Board {"3-4":{"I":"Pans","O":3}}
account data Statistics {"Level":5,"XP":200})";

/// Both tutorials begin as soon as the board shows.
constexpr char OpenLesson[] = "include open-lesson.inc";

constexpr char ClaimGift[] = R"(tap ShopButton
wait 2.5
tap DailySpecialsManager/Button
until ShopCompletedPopup/ContinueButton)";

const Stop Gated[] = {
    {.Name = "inventory-item",
     .Account = InventoryAccount,
     .Opening = OpenLesson,
     .Reach = "expect visible TutorialOverlay",
     .Finish = "drag 4-5 InventoryButton\nwait 0.5\ntap InventoryButton\nuntil InventoryPopup/CloseButton"},
    // The stored eggs are in the inventory after the restart, and the breads on the board are not what this step is
    // about.
    {.Name = "inventory-button",
     .Account = InventoryAccount,
     .Opening = OpenLesson,
     .Reach = "drag 4-5 InventoryButton\nwait 0.5\nexpect visible TutorialPointer",
     .Finish = "tap InventoryButton\nuntil InventoryPopup/CloseButton\nexpect cell 2-2 Breads-1"},
    {.Name = "shop-button",
     .Account = ShopAccount,
     .Opening = OpenLesson,
     .Reach = "expect visible TutorialOverlay",
     .Finish = ClaimGift},
    // From inside the shop the way back to the gift is the shop button again.
    {.Name = "shop-gift",
     .Account = ShopAccount,
     .Opening = OpenLesson,
     .Reach = "tap ShopButton\nwait 2.5\nexpect visible DailySpecialsManager/Button",
     .Finish = ClaimGift},
};

INSTANTIATE_TEST_SUITE_P(Gated, ResumedTutorial, testing::ValuesIn(Gated), StopName);

/// The game with the features' tables, which a test drives itself.
class GatedGame {
protected:
    /// Lays out the account, and opens the board, on which the tutorial begins.
    void Open(const std::string& account) {
        Game.emplace(Options{.TablesDirectories = {std::filesystem::path(VELMORA_PLAY_SCRIPTS) / "tables/features"}});
        Game->Launch();
        Play(account + "\ninclude veteran.inc\ninclude open-lesson.inc");
    }
    void Play(const std::string& script) { Script::FromText(script, VELMORA_PLAY_SCRIPTS).Run(*Game); }

    std::optional<Drive::Driver> Game;
};

class ShopTutorialTakenUp : public GatedGame, public testing::Test {};

/// The player quits at the shop button, and after the restart claims the gift from the home screen: nothing is shown
/// about a gift that has gone, and the tutorial waits for the next day's.
TEST_F(ShopTutorialTakenUp, WaitsForTheNextGiftOnceTheFirstIsClaimedElsewhere) {
    Open(ShopAccount);
    Play(R"(restart 5
until HomePage/PlayButton
tap TopBar/ShopButton
until ShopPopup/CloseButton
wait 0.5
include scroll-coins.inc
include scroll-shop.inc
tap DailySpecialsManager/Button
include collect.inc
tap ShopPopup/CloseButton
wait 1
tap HomePage/PlayButton
until BackButton
wait 2
expect hidden TutorialOverlay
expect pref TutorialsData /Underway ["ShopTutorial"])");
    EXPECT_FALSE(App::Get<TutorialManager>()->IsActive());

    Play(std::string(R"(restart 86400
until HomePage/PlayButton
tap HomePage/PlayButton
until TutorialOverlay 10
expect text TutorialOverlay/Info The shop has a present for you. Let us go and see!
)") + ClaimGift + "\nexpect hidden TutorialOverlay 2\nexpect pref TutorialsData /Underway []");
    Game->CheckExceptions();
}

/// What the device keeps of the tutorials, changed while the game was stopped.
struct OddRecord {
    std::string Name;
    /// Of the record with the inventory tutorial under way at its first step.
    std::function<void(Json&)> Change;
    /// The inventory's slots.
    std::string Inventory = R"([{"I":"Money","O":0},null,null,null])";
};

void PrintTo(const OddRecord& record, std::ostream* out) {
    *out << record.Name;
}

void Drop(Json& list, const std::string& id) {
    Json kept = Json::array();
    for (const Json& entry : list) {
        if (entry != id)
            kept.push_back(entry);
    }
    list = std::move(kept);
}

const OddRecord OddRecords[] = {
    // Left over from a run of the tutorial that the record has forgotten: it must not take the fresh run to the
    // inventory button.
    {"StepOfOneNotUnderway",
     [](Json& record) {
         Drop(record["Items"], "InventoryTutorial");
         Drop(record["Underway"], "InventoryTutorial");
         record["Steps"] = {{"InventoryTutorial", 1}};
     }},
    // A game downloaded in place of the one on this device, which has not had the tutorial.
    {"UnderwayButNeverHad",
     [](Json& record) {
         Drop(record["Items"], "InventoryTutorial");
         record["Steps"] = {{"InventoryTutorial", 1}};
     }},
    {"NegativeStep", [](Json& record) { record["Steps"] = {{"InventoryTutorial", -1}}; }},
    {"HugeStep", [](Json& record) { record["Steps"] = {{"InventoryTutorial", 2147483647}}; }},
    {"NullSteps", [](Json& record) { record["Steps"] = nullptr; }},
    {"NullStep", [](Json& record) { record["Steps"] = {{"InventoryTutorial", nullptr}}; }},
    // Nothing is stored that the inventory button would show.
    {"OpenStepWithAnEmptyInventory", [](Json& record) { record["Steps"] = {{"InventoryTutorial", 1}}; },
     "[null,null,null,null]"},
    // One that this version no longer has.
    {"UnknownTutorialUnderway",
     [](Json& record) {
         record["Items"].push_back("RetiredTutorial");
         record["Underway"].push_back("RetiredTutorial");
         record["Steps"] = {{"RetiredTutorial", 1}};
     }},
};

class OddTutorialsRecord : public GatedGame, public testing::TestWithParam<OddRecord> {};

/// Whatever the record says, the inventory tutorial comes back at its first step, which is about an item that is there,
/// the first time and after a further restart, and it ends with nothing left under way.
TEST_P(OddTutorialsRecord, ShowsNoStepAboutNothing) {
    constexpr char Key[] = "KorvelMergeTutorialsData";
    Open(std::string(InventoryAccount) + "\naccount data Inventory " + GetParam().Inventory);
    Json record = Json::parse(Preferences::GetString(Key));
    GetParam().Change(record);
    Game->Quit();
    Game->Launch();
    Preferences::SetString(Key, record.dump());

    constexpr char FirstStep[] = "until TutorialOverlay 10\nwait 1\n"
                                 "expect text TutorialOverlay/Info Short of room? Drag an item into your inventory.";
    Play(std::string("until HomePage/PlayButton\ntap HomePage/PlayButton\n") + FirstStep);
    Play(std::string("restart 5\nuntil HomePage/PlayButton\ntap HomePage/PlayButton\n") + FirstStep);
    Play("drag 4-5 InventoryButton\nwait 0.5\ntap InventoryButton\nuntil InventoryPopup/CloseButton\n"
        "expect hidden TutorialOverlay 2\nexpect pref TutorialsData /Underway []\nexpect pref TutorialsData /Steps {}");
    EXPECT_TRUE(CacheSystem::Read<TutorialsData>()->Contains("InventoryTutorial"));
    EXPECT_FALSE(App::Get<TutorialManager>()->IsActive());
    Game->CheckExceptions();
}

INSTANTIATE_TEST_SUITE_P(Gated, OddTutorialsRecord, testing::ValuesIn(OddRecords),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Korvel::Merge
