#include <gmock/gmock.h>
#include <sched.h>

#include "DamagedStore.h"
#include "app/ReadOnlyView.h"
#include "app/SavedGame.h"

namespace Korvel::Drive {
namespace {

using testing::HasSubstr;

/// A save whose store opens and reads, but whose commits fail as damaged from the first that writes the clock's last
/// time on: its entry in the index cannot be read.
class DamagedStoreTest : public SavedGameTest {
protected:
    void SetUp() override {
        _ahead = LagTheBackend();
        ASSERT_THAT(_ahead, HasSubstr("map 2"));
        DamageIndexEntry(Data() / "prefs.db", "LastTime");
    }

    std::string _ahead;
};

TEST_F(DamagedStoreTest, AFileThatFailsAtCommitIsReplacedFromTheGameInMemoryAndThePlayerIsToldOnce) {
    Launch();
    ASSERT_TRUE(ReachHome());
    EXPECT_TRUE(Logged("prefs.db cannot be written: database disk image is malformed"));
    EXPECT_THAT(_told, testing::ElementsAre(Merge::Localization::GetReplacedDescription()));
    EXPECT_EQ(Progress(), _ahead);
    ASSERT_TRUE(PlayBoard());
    Play("wait 3");
    const std::string progress = Progress();
    _driver->Quit();

    Launch();
    ASSERT_TRUE(ReachHome());
    EXPECT_EQ(Progress(), progress);
    EXPECT_THAT(_told, testing::IsEmpty());
    EXPECT_TRUE(fs::exists(Data() / "prefs.db.damaged-1"));
    EXPECT_FALSE(fs::exists(Data() / "prefs.db.damaged-2"));
}

TEST_F(DamagedStoreTest, TheNoticeFitsInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "es", "pt", "tr", "ja", "ko"}) {
        SCOPED_TRACE(language);
        Restore();
        DamageIndexEntry(Data() / "prefs.db", "LastTime");
        Launch({{"KorvelMergePlayerCommon", fmt::format(R"({{"JSON":"{{\"Pro\":{{\"Lang\":\"{}\"}}}}"}})", language)}});
        Play("until DialoguePopup/OkButton 60\nwait 1\nexpect fits DialoguePopup");
        EXPECT_EQ(Merge::PopupService::GetPopup<Merge::DialoguePopup>()->Title(),
                  Merge::Localization::GetReplacedTitle());
    }
}

TEST_F(DamagedStoreTest, AFileThatFailsAtCommitAndCannotBeReplacedSaysThatProgressIsNotSaved) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "This user may not mount a file system";
    Launch();
    {
        // The file has been opened, and cannot be moved aside from now on.
        const ReadOnlyView file(Data() / "prefs.db");
        ASSERT_TRUE(file);
        Play(fmt::format("wait 5\nexpect exception {}\nuntil DialoguePopup/OkButton\n"
                         "expect text DialoguePopup/Title Progress not saved\ntap DialoguePopup/OkButton\n"
                         "wait 1\nexpect quit",
                         Preferences::Unreplaceable));
        _driver.reset();
    }
    EXPECT_FALSE(fs::exists(Data() / "prefs.db.damaged-1"));

    // With the folder writable again, the next start replaces the file.
    Launch();
    ASSERT_TRUE(ReachHome());
    EXPECT_EQ(Progress(), _ahead);
    EXPECT_THAT(_told, testing::ElementsAre(Merge::Localization::GetReplacedDescription()));
}

} // namespace
} // namespace Korvel::Drive
