/*
 * Reads, saves, resets and deletes one record through the cache and compares the raw stored JSON
 * after each step. The fixture's storage can be filled with any text or told to fail, which shows
 * when loading may write and when it must not.
 */
#include "framework/cache/CacheSystem.h"

#include <gmock/gmock.h>

#include "framework/FrameworkTest.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

// Replaces a negative number with 0 and reports that through the flag, so -7 becomes 0 and 7
// passes unchanged. The any_cast throws unless the value holds an int.
struct NeverNegative : Serialization::DefaultValueAttribute {
    std::any GetDefaultValue(const std::any& value, bool& replaced) const override {
        replaced = std::any_cast<int>(value) < 0;
        return replaced ? 0 : value;
    }
};

/// Saves itself on every change, as the game's records do.
struct PurseData : Record, IPrefsData {
    static constexpr char StorageKey[] = "KorvelMergePurseData";

    int Coins() const { return _coins; }
    void SetCoins(int coins) {
        _coins = coins;
        CacheSystem::Save(*this);
    }
    void OnReaded() override { ++Reads; }
    // Goes through the setter, so resetting also asks the cache to save.
    void Reset() override { SetCoins(100); }

    const FieldTable& Fields() const override {
        // Built once and shared by all records of this type, so it must not depend on one
        // instance.
        static const FieldTable table{
            Field("Coins", "C", &PurseData::Coins, &PurseData::SetCoins).WithDefault(std::make_shared<NeverNegative>()),
            {"Gems", "G", &PurseData::Gems}};
        return table;
    }

    // Left out of the JSON while empty, hence {"C":100} for a new player.
    std::optional<int> Gems;
    int Reads = 0;

private:
    int _coins = 0;
};

namespace {

class CacheSystemTest : public FrameworkTest {
protected:
    std::string& Stored() { return _storage->Values["KorvelMergePurseData"]; }
};

TEST_F(CacheSystemTest, ANewPlayerIsStoredAtOnceAndSharedFromThenOn) {
    const auto purse = CacheSystem::Read<PurseData>();
    EXPECT_EQ(Stored(), R"({"C":100})");
    CacheSystem::Save<PurseData>(R"({"C":5})");
    CacheSystem::Delete<PurseData>();
    // The same object must come back after new JSON and a delete, so references held elsewhere
    // stay valid.
    EXPECT_EQ(CacheSystem::Read<PurseData>(), purse);
    EXPECT_EQ(purse->Coins(), 100);
    EXPECT_EQ(purse->Reads, 2);
    // Nothing may remain stored, even though the record is back at 100 coins and its setter saves.
    EXPECT_FALSE(CacheSystem::HasData<PurseData>());
}

TEST_F(CacheSystemTest, LoadingRewritesOnlyWhatIsEmptyOrRepaired) {
    // In the first case nothing needs repair, so the text stays as it is; a rewrite would lose
    // "X", which has no field.
    const std::pair<std::string, std::string> cases[] = {{R"({"c":7,"G":2,"X":1})", R"({"c":7,"G":2,"X":1})"},
                                                         {R"({"C":-7,"G":2})", R"({"C":0,"G":2})"},
                                                         {"null", R"({"C":100})"},
                                                         {"", R"({"C":100})"}};
    for (const auto& [before, after] : cases) {
        Stored() = before;
        // Forgets the cached record; otherwise the next Read would not look at the new text.
        CacheSystem::Reset();
        CacheSystem::Read<PurseData>();
        EXPECT_EQ(Stored(), after);
    }
}

TEST_F(CacheSystemTest, AMalformedDocumentFailsAndStaysUntilItIsReplaced) {
    // The second text is valid JSON, but an array cannot fill the number G.
    for (const std::string text : {"{", R"({"C":7,"G":[]})"}) {
        Stored() = text;
        EXPECT_THROW(CacheSystem::Read<PurseData>(), std::exception);
        EXPECT_EQ(Stored(), text);
    }
    CacheSystem::Save<PurseData>(R"({"C":7})");
    EXPECT_EQ(CacheSystem::Read<PurseData>()->Coins(), 7);
}

TEST_F(CacheSystemTest, WhatCouldNotBeReadIsNeverOverwritten) {
    Stored() = R"({"C":9000})";
    _storage->FailsToRead = true;
    const auto standIn = CacheSystem::Read<PurseData>();
    EXPECT_EQ(standIn->Coins(), 100);
    EXPECT_THAT(_log, testing::ElementsAre(testing::HasSubstr("JsonPrefs Error reading data. KorvelMergePurseData")));

    _storage->FailsToRead = false;
    standIn->SetCoins(101);
    EXPECT_EQ(CacheSystem::GetJson<PurseData>(), R"({"C":9000})");

    CacheSystem::Reset();
    const auto purse = CacheSystem::Read<PurseData>();
    purse->SetCoins(purse->Coins() + 1);
    EXPECT_EQ(Stored(), R"({"C":9001})");
}

} // namespace
} // namespace Korvel::Merge
