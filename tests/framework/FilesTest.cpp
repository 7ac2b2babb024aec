/*
 * Works on real files in a temporary folder made for each test and removed afterwards. It covers
 * preferences kept between runs, private values, typed JSON files and shipped assets.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/io/FileSystem.h"
#include "framework/io/Storage.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel {
namespace {

namespace fs = std::filesystem;

struct Progress : Record, IPrefsData {
    static constexpr char StorageKey[] = "KorvelMergeProgress";

    int Level = 0;

    void OnReaded() override {}
    // A new record starts at 1, not at the member's 0, which is how the first run can be told
    // apart.
    void Reset() override { Level = 1; }
    const FieldTable& Fields() const override {
        static const FieldTable table{{"Level", &Progress::Level}};
        return table;
    }
};

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        std::string pattern = fs::temp_directory_path() / "velmora-XXXXXX";
        // mkdtemp writes the chosen name into the pattern itself, so it needs a writable string.
        _folder = mkdtemp(pattern.data());
    }
    ~FilesTest() override { fs::remove_all(_folder); }

    fs::path _folder;
};

TEST_F(FilesTest, ARecordSavedInOneRunIsReadInTheNext) {
    // Each pass stands for one run with its own application; only the file carries the level over.
    // The check compares before the increment: 1 is read and 2 is saved, then 2 is read.
    for (const int level : {1, 2, 3}) {
        Application app;
        Preferences::Open(_folder / "prefs.db");
        const auto progress = CacheSystem::Read<Progress>();
        EXPECT_EQ(progress->Level++, level);
        CacheSystem::Save(*progress);
        app.Shutdown();
    }
}

TEST_F(FilesTest, AKeychainValueIsPrivateAndItsFailuresStayInside) {
    Application app;
    DataFolder::Open(_folder);
    Storage::SetValue("id", "secret");
    EXPECT_EQ(Storage::GetValue("id"), "secret");
    // Only the owner may read or write the file.
    EXPECT_EQ(fs::status(_folder / "keychain-id.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Storage::DeleteValue("id");
    EXPECT_EQ(Storage::GetValue("id"), "");

    // A directory under the file's name makes writing and reading fail. No exception may escape,
    // and the value reads as empty.
    fs::create_directory(_folder / "keychain-id.dat");
    Storage::SetValue("id", "secret");
    EXPECT_EQ(Storage::GetValue("id"), "");
}

TEST_F(FilesTest, TypedFilesLoadAsNullWhenEmptyOrMalformed) {
    const std::string file = _folder / "new" / "list.json";
    // The folder "new" does not exist yet, so saving has to create it.
    FileSystem::Save(file, std::vector{1, 2});
    EXPECT_THAT(*FileSystem::Load<std::vector<int>>(file), testing::ElementsAre(1, 2));
    for (const char* text : {"", "[1,"}) {
        FileSystem::WriteAllText(file, text);
        EXPECT_FALSE(FileSystem::Load<std::vector<int>>(file));
    }
    // Reading raw text does throw for a missing file, unlike a typed load of bad content, which
    // gives null.
    EXPECT_THROW(FileSystem::ReadAllText(file + ".missing"), fs::filesystem_error);
}

TEST_F(FilesTest, ReadsShippedFilesAndListsOfNames) {
    EXPECT_EQ(FileSystem::ReadAllText("assets:///sprites/icons.json"), Assets::ReadText("sprites/icons.json"));
    EXPECT_FALSE(FileSystem::Exists("assets://missing.json"));
    FileSystem::WriteAllText(_folder / "levels.txt", "a||b");
    // The folder is passed, and the names come from the list inside it. They are split at each
    // bar, and the empty one between two bars is kept.
    EXPECT_THAT(FileSystem::GetFileNames(_folder.string()), testing::ElementsAre("a", "", "b"));
}

} // namespace
} // namespace Korvel
