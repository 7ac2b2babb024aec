/*
 * Exercises persistence against real files in a temporary folder: the preference store, the data
 * folder and its log, the device's identifier, and the handing of addresses to the desktop. The
 * fixture owns the folder and the running application, and launching again without a shutdown
 * stands for a crash, so a test then reads back only what had already reached the disk. Write
 * failures are made real by a size limit on the whole process or by damaging the store's file. The
 * tests of addresses need an application but no saves, so they stand outside the fixture.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "DamagedStore.h"
#include "TemporaryFolder.h"
#include "engine/core/Callback.h"
#include "engine/core/LogHook.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/sdk/ServicesLog.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace Korvel::Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    Storage() { Launch(); }

    /// The run before it ends with no callbacks, as in a crash.
    void Launch() {
        // emplace destroys the application still held before it builds the next. The folder
        // refuses to be opened twice at once, so the old one must be gone before Open below.
        App.emplace();
        DataFolder::Open(Folder);
        Preferences::Open(Folder / "prefs.db");
    }

    /// Launches again on a store that holds these two and whose entry of the key index for Money is damaged, so that
    /// it opens and reads but fails at its next commit.
    void LaunchDamaged(const std::string& board) {
        Preferences::SetString("Board", board);
        Preferences::SetString("Money", "5");
        // Shutdown commits both values, and reset ends the application, so that the file is
        // complete and no longer in use when it is damaged.
        App->Shutdown();
        App.reset();
        DamageIndexEntry(Folder / "prefs.db", "Money");
        Launch();
    }

    // Folder is built from Temporary, so it must come after it. App comes last and is therefore
    // destroyed first, while its files still exist.
    TemporaryFolder Temporary;
    fs::path Folder = Temporary.Path / "saves";
    std::optional<Application> App;
};

TEST_F(Storage, ChangesReachTheDiskAtEachOccasionAndNotBefore) {
    // Commits come about once a second: a change is still unsaved after 0.9 seconds and saved
    // after 1.1. The other cases commit at once, without waiting for that second.
    const std::pair<Action, bool> cases[]{
        {[&] { App->Run(0.9); }, false},
        {[&] { App->Run(1.1); }, true},
        {[&] { App->SetFocus(false); }, true},
        {[&] { App->Shutdown(); }, true},
        {[&] { Preferences::CommitSoon(), App->Step(); }, true},
    };
    int number = 0;
    for (const auto& [occasion, isKept] : cases) {
        // A new number for each case keeps a value left by an earlier case from passing for this
        // one.
        Preferences::SetInt("Money", ++number);
        Preferences::Committing().Subscribe([=] { Preferences::SetInt("Board", number); });
        occasion();
        Launch();
        EXPECT_EQ(Preferences::GetInt("Money") == number, isKept) << number;
        // What a subscriber writes during Committing must go into that same commit: after the
        // crash both keys hold the new number or neither does.
        EXPECT_EQ(Preferences::GetInt("Board"), Preferences::GetInt("Money")) << number;
    }

    // The length is given because the string holds a zero byte: 24 characters of text, the zero
    // and the byte 0xff make 26. Keys and values must come back byte for byte, quote included.
    const std::string odd("'); DROP TABLE prefs; --\0\xff", 26);
    Preferences::DeleteAll();
    Preferences::SetString(odd, odd);
    App->Shutdown();
    Launch();
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre(odd));
    EXPECT_EQ(Preferences::GetString(odd), odd);
    EXPECT_EQ(Preferences::GetInt(odd, -1), -1);
}

TEST_F(Storage, AFailedCommitIsReportedOnceAndTriedAgain) {
    int exceptions = 0;
    Log::Received().Subscribe([&](const LogEntry& entry) { exceptions += entry.Type == LogType::Exception; });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, or the process could not raise the limit
    // again afterwards.
    const rlimit tight{100'000, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetString("Board", std::string(200'000, 'x'));
    // Long enough for about three tries, none of which can fit 200,000 characters under a limit of
    // 100,000 bytes, yet only one exception may be logged.
    App->Run(3.5);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(exceptions, 1);

    App->Run(1.1);
    Launch();
    EXPECT_EQ(Preferences::GetString("Board").size(), 200'000u);
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    for (const std::string name : {"prefs.db.damaged-1", "prefs.db.damaged-2"}) {
        App.reset();
        // The text is no database, and it begins with the name the file should be given when set
        // aside. The second pass thus shows that the next free number is taken.
        std::ofstream(Folder / "prefs.db") << name;
        std::ofstream(Folder / "prefs.db", std::ios::app) << std::string(200, '.');
        Launch();
        EXPECT_THAT(DataFolder::ReadFile(name).value_or(""), testing::StartsWith(name));
    }
}

TEST_F(Storage, AFileThatFailsAtCommitIsSetAsideAndTheWholeStoreGoesToANewOne) {
    LaunchDamaged("cells");
    int exceptions = 0;
    Log::Received().Subscribe([&](const LogEntry& entry) { exceptions += entry.Type == LogType::Exception; });
    std::vector<fs::path> asides;
    Preferences::Replaced().Subscribe([&](const fs::path& aside) {
        asides.push_back(aside);
        // A write made from within the notice must reach the new file too; "Told" is read back at
        // the end.
        Preferences::SetString("Told", "no");
    });
    // The commit of "6" meets the damage and moves the store to a new file. The commit of "7" must
    // then go through as usual, with no second replacement.
    for (const char* money : {"6", "7"}) {
        Preferences::SetString("Money", money);
        App->Run(1.1);
    }
    EXPECT_THAT(asides, testing::ElementsAre(Folder / "prefs.db.damaged-1"));
    EXPECT_EQ(exceptions, 0);

    // After a crash, with no commit at the end.
    Launch();
    EXPECT_EQ(Preferences::GetString("Money"), "7");
    EXPECT_EQ(Preferences::GetString("Board"), "cells");
    EXPECT_EQ(Preferences::GetString("Told"), "no");
}

/// The new file's first write fails, here as on a full disk, and is tried again every second: the file was set aside
/// and replaced once, and is told of once.
TEST_F(Storage, AReplacementThatFailsToBeWrittenIsToldOfOnce) {
    // The large Board makes the whole store too big for the limit below, though the change to
    // Money alone is tiny.
    LaunchDamaged(std::string(200'000, 'x'));
    int replacements = 0;
    Preferences::Replaced().Subscribe([&](const fs::path&) { ++replacements; });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{100'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetString("Money", "6");
    App->Run(3.5);
    setrlimit(RLIMIT_FSIZE, &limit);
    App->Run(1.1);
    EXPECT_EQ(replacements, 1);
    EXPECT_FALSE(fs::exists(Folder / "prefs.db.damaged-2"));

    Launch();
    EXPECT_EQ(Preferences::GetString("Money"), "6");
    EXPECT_EQ(Preferences::GetString("Board").size(), 200'000u);
}

TEST_F(Storage, TheFolderIsPrivateAndTakesOneGameAtATime) {
    DataFolder::WriteFile("secret", "1");
    ServicesLog::Write("ads", "Load");
    EXPECT_EQ(fs::status(Folder).permissions(), fs::perms(0700));
    for (const auto& file : fs::directory_iterator(Folder))
        EXPECT_EQ(file.status().permissions(), fs::perms(0600)) << file;

    EXPECT_THAT([&] { DataFolder::Open(Folder); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
    // "secret" is a file by now, so no folder can be made beneath it, and the error has to name
    // the path.
    EXPECT_THAT([&] { DataFolder::Open(Folder / "secret/below"); }, ThrowsMessage<StorageError>(HasSubstr("below")));
    EXPECT_THROW(DataFolder::WriteFile("../outside", ""), StorageError);
}

TEST_F(Storage, TheDeviceKeepsItsIdentityWhenItsFileIsLostOrItsFolderMoved) {
    const std::string id = Device::SecureIdentifier();
    DataFolder::DeleteFile("device-id");
    Launch();
    EXPECT_EQ(Device::SecureIdentifier(), id);

    // The application must let go of the folder before it is moved.
    App.reset();
    fs::rename(Folder, Temporary.Path / "moved");
    Folder = Temporary.Path / "moved";
    Launch();
    EXPECT_EQ(Device::SecureIdentifier(), id);

    Folder = Temporary.Path / "other";
    Launch();
    EXPECT_NE(Device::SecureIdentifier(), id);
}

TEST_F(Storage, TheServicesLogIsCapped) {
    for (int line = 0; line < 30; ++line)
        ServicesLog::Write("ads", "Load", {{"Padding", std::string(100'000, 'x')}});
    // The loop writes about 3,000,000 bytes, so this shows something only while MaxBytes is below
    // that.
    EXPECT_LE(fs::file_size(Folder / "services.log"), ServicesLog::MaxBytes);
    std::ifstream file(Folder / "services.log");
    std::string line;
    // The oldest line left must parse as whole JSON, so trimming may not leave part of a line at
    // the start.
    std::getline(file, line);
    EXPECT_EQ(Json::parse(line)["call"], "Load");
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    Application app;
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:1", "https://a\nb", "", "https://a.example",
                                "mailto:a@b.example?body=x"})
        Device::OpenAddress(address);
    EXPECT_THAT(Device::OpenedAddresses(), testing::ElementsAre("https://a.example", "mailto:a@b.example?body=x"));
}

TEST(Device, TellsWhetherTheDesktopTookAnAddress) {
    Application app;
    Device::Configure({.TouchesDesktop = true});
    TemporaryFolder openers;
    const std::string path = std::getenv("PATH");
    const auto opener = [&](const char* body) {
        std::ofstream(openers.Path / "xdg-open") << "#!/bin/sh\n" << body << "\n";
        fs::permissions(openers.Path / "xdg-open", fs::perms::owner_all);
        // PATH is replaced, not extended, so that a real xdg-open cannot be found. This is why the
        // scripts name /bin/sh and /bin/sleep in full.
        setenv("PATH", openers.Path.c_str(), 1);
    };
    const struct {
        const char* Opener;
        bool IsOpened;
    } cases[]{
        {nullptr, false},
        {"exit 3", false},
        {"[ \"$1\" = 'mailto:a@b.example?body=x y' ] && echo > \"$0.opened\"", true},
        // A program that took the address may keep its opener waiting until it ends.
        {"exec /bin/sleep 5", true},
    };
    // With no opener or a failing one the answer is false. The third script succeeds only if the
    // address arrives as one argument with its space intact, and leaves a file beside itself,
    // checked below, as proof that it ran.
    for (const auto& [body, isOpened] : cases) {
        SCOPED_TRACE(body ? body : "none");
        if (body)
            opener(body);
        else
            setenv("PATH", (openers.Path / "empty").c_str(), 1);
        EXPECT_EQ(Device::OpenAddress("mailto:a@b.example?body=x y"), isOpened);
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(fs::exists(openers.Path / "xdg-open.opened"));
    Device::Configure({});
}

} // namespace
} // namespace Korvel::Engine
