/*
 * Plays short scripts against a launched game and compares the text of the failure, or its
 * absence, with what is expected. The script tests go through FailureOf, which builds a new driver
 * for each script and can change the game between its launch and the first line. The last two
 * tests check the options given to the driver and what they and the environment change in a run.
 * Environment variables and the working directory belong to the whole process, so the order in
 * which a test sets, uses and resets them matters.
 */
#include "driver/Script.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/core/Frame.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace Korvel::Drive {
namespace {

using testing::HasSubstr;

// An empty result means that the script ran to its end. Parsing happens inside the try as well, so
// a malformed line and a failed check come back the same way, while an exception of another type
// escapes and fails the test. The preparation runs after the launch, when there is a scene to
// change.
std::string FailureOf(const std::string& script, const Action& prepare = {}) {
    Driver driver({.Scene = "gallery"});
    driver.Launch();
    CallIfSet(prepare);
    try {
        Script::FromText(script).Run(driver);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return {};
}

TEST(Script, ABadLineOrAFailedCheckIsNamed) {
    const std::pair<const char*, const char*> cases[]{
        {"wait 1\n\n# A comment.\njump", "script:4: jump: there is no such command"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait", "an argument is missing"},
        {"wait 1 2", "one argument too many"},
        {"focus maybe", "neither on nor off"},
        {"tap @12", "not a point"},
        {"tap Nothing/Here", "Nothing/Here is not visible"},
        {"until Nothing 1", "could not be tapped within 1 seconds"},
        {"expect exception boom", "no such exception"},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(FailureOf(script), HasSubstr(failure)) << script;
}

TEST(Script, AnExceptionInTheGameFailsUnlessTheNextLineClaimsIt) {
    // The exception is thrown when a frame runs the posted call, not while the preparation runs,
    // so it reaches the script through the game's log during the first wait.
    const auto postFailure = [] { Frame::Post([] { throw std::runtime_error("boom"); }); };
    EXPECT_THAT(FailureOf("wait 1\nwait 1", postFailure), HasSubstr("script:1: wait 1: the game logged an exception"));
    EXPECT_EQ(FailureOf("wait 1\nexpect exception boom", postFailure), "");
}

TEST(Script, AKeptTreeHoldsUntilTheScreenChanges) {
    const TemporaryFolder folder;
    // The script gives the path without an extension; the file kept for it ends in .tree.
    const std::string expect = "expect tree all " + (folder.Path / "gallery").string();
    const std::filesystem::path kept = folder.Path / "gallery.tree";
    // The variable may be set for the whole test run, in which case the missing tree would be
    // written instead of reported.
    unsetenv("VELMORA_KEEP_TREES");
    EXPECT_THAT(FailureOf(expect), HasSubstr("is not kept yet"));
    setenv("VELMORA_KEEP_TREES", "1", 1);
    EXPECT_EQ(FailureOf(expect), "");
    unsetenv("VELMORA_KEEP_TREES");
    EXPECT_EQ(FailureOf(expect), "");
    // One line more than the screen has is enough for a difference, and appending leaves the rest
    // of the kept tree as it was.
    std::ofstream(kept, std::ios::app) << "Extra @1,1 1x1\n";
    EXPECT_THAT(FailureOf(expect), HasSubstr("differs from gallery.tree at line"));
}

/// Pictures, the trees that differ from those kept and the picture of a goal that autoplay missed go to the build's
/// folder of pictures, wherever the driver runs, and each failure names where its file is.
TEST(Script, WhatTheDriverLeavesGoesToTheBuildsPicturesWhereverItRuns) {
    // A run that keeps the trees it is shown, as a run that writes them anew does, leaves no tree that differs.
    const char* keeping = std::getenv("VELMORA_KEEP_TREES");
    // The value is copied because the pointer from getenv may not outlive the changes to the
    // environment below. An empty optional stands for a variable that was not set, which differs
    // from one set to nothing.
    const std::optional<std::string> kept = keeping ? std::optional<std::string>(keeping) : std::nullopt;
    unsetenv("VELMORA_KEEP_TREES");
    const TemporaryFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // From here on relative paths lead into the temporary folder, so a file written to the working
    // directory by mistake is found by the checks at the end.
    std::filesystem::current_path(folder.Path);
    std::filesystem::create_directory("trees");
    std::ofstream("trees/gallery.tree") << "Other @1,1 1x1\n";
    const char* files[]{"picture.png", "gallery.shown.tree", "autoplay-missed.png"};
    // Files left by an earlier run would let the checks for existence pass without anything being
    // written. Removing a file that is not there is no error.
    for (const char* file : files)
        std::filesystem::remove(Driver::Output(file));
    EXPECT_EQ(FailureOf("shot picture.png"), "");
    const std::string tree = FailureOf("expect tree all gallery");
    const std::string autoplay = FailureOf("autoplay 1 level 30");
    std::filesystem::current_path(before);
    if (kept)
        setenv("VELMORA_KEEP_TREES", kept->c_str(), 1);

    EXPECT_THAT(tree, HasSubstr(Driver::Output("gallery.shown.tree").string()));
    EXPECT_THAT(autoplay, HasSubstr(Driver::Output("autoplay-missed.png").string()));
    for (const char* file : files) {
        EXPECT_TRUE(std::filesystem::exists(Driver::Output(file))) << file;
        EXPECT_FALSE(std::filesystem::exists(folder.Path / file)) << file;
        EXPECT_FALSE(std::filesystem::exists(folder.Path / "trees" / file)) << file;
    }
}

TEST(Script, AJapaneseLineThatEndsInsideAPhraseNamesItsString) {
    // The language is set again inside the action, after the launch, so the note is laid out in
    // Japanese whatever the launch selects. The last text used below has eight characters before
    // its mark and three after it: at about 40 units each they need 440, more than the 400 of the
    // note, so the line breaks at the mark.
    const auto note = [](const std::string& text) {
        return [text] {
            StringTables::SetLanguage("ja");
            Scene::Root().AddChild("Note", Placement::Centered({400, 400}))->Add<Text>(text, TextStyle{.Size = 40});
        };
    };
    StringTables::SetLanguage("ja");
    const std::string text = StringTables::Get("UI Text", "Popup/Language/Description");
    // The same string is tried without its marks and then with them, so the marks alone decide
    // between failure and success.
    EXPECT_THAT(FailureOf("expect fits Note", note(PhraseMarks::Without(text))),
                testing::AllOf(HasSubstr("breaks inside a phrase"), HasSubstr("\"Popup/Language/Description\" in"),
                               HasSubstr("has no marks")));
    EXPECT_EQ(FailureOf("expect fits Note", note(text)), "");
    // A mark before a small kana would let a line start with it.
    EXPECT_THAT(FailureOf("expect fits Note", note("あいうえおかきく\u200bっけこ")),
                HasSubstr("starts a line with a closing mark at \"あいうえおかきく/っけこ\""));
}

TEST(Script, InputThatStaysLockedFails) {
    // Nothing unlocks the input again. The waits of 29 and 31 enclose the limit from both sides,
    // so a limit moved past either one is noticed.
    const auto lock = [] { Input::SetEnabled(false); };
    EXPECT_EQ(FailureOf("wait 29", lock), "");
    EXPECT_THAT(FailureOf("wait 31", lock), HasSubstr("input has been locked"));
}

TEST(Options, BadOnesAreRefusedByName) {
    // The game counts days and weeks ahead of the start, which the last of the dates would leave no room for.
    for (const std::string option :
         {"--size=5x", "--start-time=noon", "--start-time=9999-12-31T23:59:59Z", "--start-time=0000-01-01T00:00:00Z",
          "--language=xx", "--country=de", "--country=DEU", "--seed=many", "--colour"}) {
        Merge::Options options;
        // The message has to hold the option's name without its value, such as "--size" for
        // "--size=5x". For "--colour" find returns npos, and substr then yields the whole text.
        EXPECT_THAT([&] { ParseOptions(Merge::Program::Driver, {option}, options); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(option.substr(0, option.find('=')))));
    }
}

TEST(Driver, VerboseShowsTheWholeLogOfAPlayerWhoIsNoAdminAndTheCountryIsChosen) {
    Merge::Options options;
    ASSERT_TRUE(ParseOptions(Merge::Program::Driver, {"--country=DE"}, options));
    setenv("VELMORA_VERBOSE", "1", 1);
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the driver before the captured output is read, so what it logs
        // while ending is included.
        Driver driver(options);
        driver.Launch();
        driver.Wait(1);
        // Makes sure that the full log comes from the variable and not from the rights of an
        // admin.
        EXPECT_FALSE(Merge::PlayerData::Info().IsAdmin);
        EXPECT_EQ(Device::Country(), "DE");
    }
    unsetenv("VELMORA_VERBOSE");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Tracker:Screen => Home"));
}

} // namespace
} // namespace Korvel::Drive
