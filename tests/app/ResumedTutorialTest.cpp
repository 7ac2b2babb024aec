/*
 * Plays a tutorial up to a chosen step, restarts the game there and checks that the tutorial
 * resumes and can be finished. A stop supplies script fragments; Open builds the driver and must
 * come before Run, which plays each fragment on it. Other files instantiate the same test with
 * their own stops.
 */
#include "ResumedTutorial.h"

#include <fmt/format.h>

#include "driver/Script.h"
#include "flow/tutorials/TutorialManager.h"
#include "widgets/App.h"

namespace Korvel::Merge {

using namespace Drive;

namespace {

const std::filesystem::path Scripts = VELMORA_PLAY_SCRIPTS;

} // namespace

void ResumedTutorial::Open(const Stop& stop) {
    Options options{.TablesDirectories = {Scripts / "tables/features"}};
    if (!stop.Tables.empty())
        options.TablesDirectories.push_back(Scripts / "tables" / stop.Tables);
    Game.emplace(std::move(options));
    Game->Launch();
    // The account lines come before the opening, so the board opens on the items they lay out.
    Run(stop.Account + "\ninclude veteran.inc\n" + stop.Opening);
}

void ResumedTutorial::Run(const std::string& script) {
    Script::FromText(script, Scripts).Run(*Game);
}

// Stop arrays in other files call this during static initialisation, so it must not read Scripts,
// which may not be constructed yet.
std::string Unpacking(const std::string& id, int order) {
    // Doubled braces are fmt's escapes for single ones.
    return fmt::format(R"(account data Board {{"3-4":{{"I":"Eggs","O":0}}}}
account data Inventory [{{"I":"{}","O":{}}},null,null,null])",
                       id, order);
}

std::string StopName(const testing::TestParamInfo<Stop>& info) {
    std::string name = info.param.Name;
    // GoogleTest allows no dashes in parameter names: key-card becomes keycard. Names must stay
    // unique without them.
    std::erase(name, '-');
    return name;
}

/// Quits with a tutorial at one of its steps, and finds it there again after the restart.
TEST_P(ResumedTutorial, ComesBackAtItsStep) {
    const Stop& stop = GetParam();
    Open(stop);
    Run(stop.Reach + "\nwait 1");
    // Without this, a stop that never reached its tutorial would go on to the restart.
    ASSERT_TRUE(App::Get<TutorialManager>()->IsActive());

    Run("restart 5\n" + stop.Return + "\nuntil TutorialOverlay 10\nwait 1");
    EXPECT_TRUE(App::Get<TutorialManager>()->IsActive());
    Run("expect tree all tutorial-resumed-" + stop.Name);
    Run(stop.Finish + "\nexpect hidden TutorialOverlay 2\nexpect pref TutorialsData /Underway []");
    EXPECT_FALSE(App::Get<TutorialManager>()->IsActive());
    Game->CheckExceptions();
}

namespace {

const Stop Introductions[] = {
    {.Name = "key-card",
     .Account = R"(account data Board {"4-7":{"I":"Keys","O":1},"5-7":{"I":"Keys","O":1}})",
     .Reach = "drag 4-7 5-7\nuntil TutorialOverlay/CloseButton",
     .Finish = CloseCard},
    {.Name = "coin",
     .Account = Unpacking("Money", 0),
     .Reach = Unpack,
     .Finish = "tap 0-0\nwait 0.5\ntap 0-0"},
};

INSTANTIATE_TEST_SUITE_P(Introductions, ResumedTutorial, testing::ValuesIn(Introductions), StopName);

} // namespace
} // namespace Korvel::Merge
