/*
 * Puts a saved game through failed and slow backend calls, deleted, cut or garbled files, a full
 * disk and read-only mounts, and compares the progress read before the mishap with that of a later
 * launch. The fixture keeps one temporary folder for a whole test and at most one driver, so a
 * launch starts from what the last one left on the disk. The usual path is to play, read the
 * progress, quit, do the harm, launch, resume and compare. The progress has to be read before the
 * quit, while the game still runs. The local store is data/prefs.db and the backend's file is
 * data/backend.db, and a test that removes one of them shows what the other can restore.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "TemporaryFolder.h"
#include "app/Progress.h"
#include "app/ReadOnlyView.h"
#include "driver/Script.h"
#include "engine/storage/Preferences.h"

namespace Korvel::Drive {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Reads in binary, so that two readings can be compared byte for byte. A file that cannot be
// opened gives an empty string, just as an empty file does.
std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// A game in a folder that outlasts its launches, to which things then happen.
class MishapTest : public testing::Test {
protected:
    void Launch(const char* data = "data") {
        // A launch without a quit before it drops the running driver here, so two games never work
        // in the folder at once.
        _driver.reset();
        _driver.emplace(Merge::Options{.DataDirectory = _folder.Path / data,
                                       .TablesDirectories = {fs::path(VELMORA_PLAY_SCRIPTS) / "tables/quiet"}});
        _driver->Launch();
    }

    // Dereferences the optional unchecked, so Launch has to come first.
    void Play(const std::string& script) { Script::FromText(script).Run(*_driver); }

    /// Through whatever the start-up says, as far as a board that has been built.
    void Resume() {
        Play("set pref IntroCompleted 1");
        // A failed ASSERT leaves this helper and not the test that called it: a board that never
        // comes is recorded as a failure, and the caller goes on.
        ASSERT_TRUE(_driver->WaitUntil([] { return static_cast<bool>(FindBoard()); }, 60));
    }

    /// Some play that the backend has heard of, and a proper quit.
    std::string PlayAndQuit() {
        // After the quit the driver object stays in the optional until the next Launch replaces
        // it. Callers keep the returned string and compare later launches with it.
        Launch();
        Play("set pref IntroCompleted 1\nautoplay 45\nwait 25");
        const std::string progress = Progress();
        _driver->Quit();
        return progress;
    }

    // Declared before the driver and therefore destroyed after it, so the folder outlives the game
    // that works in it.
    TemporaryFolder _folder;
    std::optional<Driver> _driver;
};

// The parameter is the name of a backend call, which the test writes into its fault scripts.
class FailingCallTest : public MishapTest, public testing::WithParamInterface<const char*> {};

TEST_P(FailingCallTest, CostsNoProgressWhetherItFailsOrAnswersLate) {
    // The braces take the name of the call: for SignIn the two scripts begin with "fail SignIn 2"
    // and "delay SignIn 7".
    for (const char* fault : {"fail {} 2", "delay {} 7"}) {
        // Once for a first start, which downloads, and once for a later one, which uploads.
        fs::remove_all(_folder.Path / "data");
        // The folder is cleared once per fault and not per start, so the second round finds the
        // account and the save of the first.
        for (int start = 0; start < 2; ++start) {
            Launch();
            // The template is a loop variable and no constant, so fmt needs runtime() to accept it
            // as a format.
            Play(fmt::format(fmt::runtime(fault), GetParam()) + "\nset pref IntroCompleted 1\nautoplay 70\nwait 3");
            ASSERT_TRUE(FindBoard()) << fault;
            const std::string progress = Progress();
            _driver->Quit();

            Launch();
            Resume();
            EXPECT_EQ(Progress(), progress) << fault;
            // Two untouched games would also have equal progress; some experience proves that
            // there was something to lose.
            EXPECT_GT(Merge::PlayerData::Statistics().XP.Value(), 0) << fault;
            // Ends the game before the next fault removes the folder under it.
            _driver.reset();
        }
    }
}

// The name of the call becomes the end of the test's name, so a call added here must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Backend, FailingCallTest,
                         testing::Values("SignIn", "GetPlayerProfile", "GetDatas2", "GetAccountDetails",
                                         "GetEventsAndMessages", "SaveUserData", "UpdateDisplayName",
                                         "SetProfileLanguage", "WriteTelemetry"),
                         [](const auto& call) { return call.param; });

TEST_F(MishapTest, WhatIsPlayedOfflineReachesTheBackendOnceBackOnline) {
    Launch();
    Resume();
    Play("online off\nautoplay 60\nonline on\nautoplay 5\nwait 30");
    const std::string progress = Progress();
    ASSERT_GT(Merge::PlayerData::Statistics().XP.Value(), 0);
    _driver->Quit();

    // Without the local store the next start has only the backend to take the game from, so equal
    // progress proves that the offline play was uploaded.
    fs::remove(_folder.Path / "data/prefs.db");
    Launch();
    Resume();
    EXPECT_EQ(Progress(), progress);
}

/// In a window the backend works on a thread of its own while the frames go on. A slow one, with a save still on its way
/// when the game quits, costs no progress, and what it stores is the game that was played.
TEST_F(MishapTest, ASlowBackendOfItsOwnThreadCostsNoProgress) {
    // Stands in for the fixture's Launch because the slow call has to be set between building the
    // driver and launching it, so that it holds from the first save on.
    const auto launch = [&] {
        _driver.reset();
        _driver.emplace(Merge::Options{.DataDirectory = _folder.Path / "data",
                                       .TablesDirectories = {fs::path(VELMORA_PLAY_SCRIPTS) / "tables/quiet"},
                                       .BackendThread = true});
        _driver->Faults().Slow("SaveUserData", 0.2);
        _driver->Launch();
    };
    launch();
    Play("set pref IntroCompleted 1\nautoplay 20");
    std::string progress = Progress();
    ASSERT_GT(Merge::PlayerData::Statistics().XP.Value(), 0);
    _driver->Quit();

    launch();
    Resume();
    EXPECT_EQ(Progress(), progress);
    Play("autoplay 10\nwait 20");
    progress = Progress();
    _driver->Quit();
    // The launch before this one still had its local store. This time the game can come only from
    // what the slowed saves brought to the backend.
    fs::remove(_folder.Path / "data/prefs.db");
    launch();
    Resume();
    EXPECT_EQ(Progress(), progress);
}

TEST_F(MishapTest, ALostOrRuinedStoreComesBackFromTheBackend) {
    const std::string progress = PlayAndQuit();
    const fs::path store = _folder.Path / "data/prefs.db";
    // The mishaps strike the same folder in turn, and each start has to write the store anew:
    // file_size and resize_file throw if the file is missing.
    const Action mishaps[]{
        [&] { fs::remove(store); },
        [&] { fs::resize_file(store, fs::file_size(store) / 2); },
        [&] { fs::resize_file(store, 0); },
        [&] {
            // Opening for output drops the old content, so the file is noise from its first byte
            // to its last.
            std::ofstream noise(store, std::ios::binary);
            RandomSource random;
            for (int count = 0; count < 40'000; ++count)
                noise.put(static_cast<char>(random.Next()));
        },
    };
    for (const Action& mishap : mishaps) {
        mishap();
        Launch();
        Resume();
        EXPECT_EQ(Progress(), progress);
        _driver->Quit();
    }
}

TEST_F(MishapTest, EachGarbledRecordComesBackFromTheBackend) {
    const std::string progress = PlayAndQuit();
    Launch();
    for (const std::string& key : Preferences::Keys()) {
        // The first text breaks off inside an object and cannot be parsed; the second is valid
        // JSON of the wrong shape.
        for (const char* garble : {"{\"Items\":[{", "[7]"}) {
            SCOPED_TRACE(key + " = " + garble);
            Launch();
            // Written after the launch and before the board is up, so the board is built with the
            // garbled record in place.
            Preferences::SetString(key, garble);
            Resume();
            Play("wait 1");
            EXPECT_EQ(Progress(), progress);
            _driver->Quit();
        }
    }
}

TEST_F(MishapTest, ALostBackendGetsTheGameBackFromTheDevice) {
    const std::string progress = PlayAndQuit();
    const fs::path data = _folder.Path / "data";
    // Each entry has a name for the trace, the mishap itself and a script of faults, empty for
    // none. The one that renames the folder has to stay last, since the others look for their
    // files in data.
    const std::tuple<const char*, Action, const char*> mishaps[]{
        {"deleted", [&] { fs::remove(data / "backend.db"); }, ""},
        {"emptied", [&] { fs::resize_file(data / "backend.db", 0); }, ""},
        {"deleted, and the upload into the new account failed", [&] { fs::remove(data / "backend.db"); },
         "fail SaveUserData 20"},
        {"moved without its identifier",
         [&] {
             for (const char* file : {"device-id", "keychain-MergeKeySettings.dat"})
                 fs::remove(data / file);
             fs::rename(data, _folder.Path / "moved");
         },
         ""},
    };
    for (const auto& [mishap, happen, faults] : mishaps) {
        SCOPED_TRACE(mishap);
        happen();
        const char* folder = fs::exists(data) ? "data" : "moved";
        Launch(folder);
        Play(faults);
        Resume();
        EXPECT_EQ(Progress(), progress);
        Play("wait 12");
        _driver->Quit();
        // True if the fault script has a first character, so just the failed upload gets this
        // extra start.
        if (*faults) {
            // Tried again at the next start.
            Launch(folder);
            Resume();
            _driver->Quit();
        }

        // The new account holds the game now.
        fs::remove(_folder.Path / folder / "prefs.db");
        Launch(folder);
        Resume();
        EXPECT_EQ(Progress(), progress);
        _driver->Quit();
    }
}

TEST_F(MishapTest, ADamagedBackendIsAClearErrorAndLeavesTheDeviceAlone) {
    PlayAndQuit();
    const std::string stored = Contents(_folder.Path / "data/prefs.db");
    // The temporary stream is closed at the end of the statement, so all 5000 bytes are in the
    // file before the launch.
    std::ofstream(_folder.Path / "data/backend.db") << std::string(5000, 'x');
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr("backend.db")));
    EXPECT_EQ(Contents(_folder.Path / "data/prefs.db"), stored);
}

TEST_F(MishapTest, AFullDiskShowsItsDialogAndKeepsTheEarlierSave) {
    // A small disk of this process's own, which needs the right to mount one.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", _folder.Path.c_str(), "tmpfs", 0, "size=24m") != 0)
        GTEST_SKIP() << "This user may not mount a file system, so a full disk is not tried";

    const std::string progress = PlayAndQuit();
    Launch();
    Resume();
    Play("wait 1");
    // Flushing after each block makes the stream fail as soon as the disk is full, instead of
    // leaving the error in a buffer. The stream is closed when the loop ends.
    for (std::ofstream filler(_folder.Path / "filler"); filler << std::string(512, 'x') << std::flush;) {
    }
    Merge::PlayerData::Currencies().Money.Add(1000);
    Play("wait 5\nexpect exception Disk full\nuntil DialoguePopup/OkButton\ntap DialoguePopup/OkButton\nwait 1\nexpect "
         "quit");

    fs::remove(_folder.Path / "filler");
    Launch();
    Resume();
    // The progress was read before the 1000 were added, so what could not be saved is not expected
    // back.
    EXPECT_EQ(Progress(), progress);
    // The game goes before the disk that holds its files. MNT_DETACH takes the mount away at once,
    // even if something on it is still open.
    _driver.reset();
    umount2(_folder.Path.c_str(), MNT_DETACH);
}

TEST_F(MishapTest, AStoreThatCannotBeWrittenSaysSoAndKeepsTheEarlierSave) {
    const std::string progress = PlayAndQuit();
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "This user may not mount a file system, so a store that cannot be written is not tried";
    {
        // Each view lives for its own block, so a launch meets just one path that cannot be
        // written, and the last launch below meets none.
        const ReadOnlyView file(_folder.Path / "data/prefs.db");
        ASSERT_TRUE(file);
        Launch();
        Play("wait 1\nexpect exception Read-only\nuntil DialoguePopup/OkButton\n"
             "expect text DialoguePopup/Title Progress not saved\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/read-only\ntap DialoguePopup/OkButton\n"
             "wait 1\nexpect quit");
    }
    {
        // The backend's file, which another game may share, says the same.
        const ReadOnlyView file(_folder.Path / "data/backend.db");
        ASSERT_TRUE(file);
        Launch();
        Play("wait 1\nexpect exception Read-only\nwait 1\nuntil DialoguePopup/OkButton\n"
             "expect text DialoguePopup/Title Progress not saved\ntap DialoguePopup/OkButton\nwait 1\nexpect quit");
    }
    {
        // A folder that cannot be written stops the start, with its reason.
        const ReadOnlyView folder(_folder.Path / "data");
        ASSERT_TRUE(folder);
        EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr("Read-only")));
    }
    Launch();
    Resume();
    EXPECT_EQ(Progress(), progress);
}

} // namespace
} // namespace Korvel::Drive
