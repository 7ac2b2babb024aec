#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Effort.h"
#include "data/TestTables.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParser.h"
#include "engine/core/Random.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "framework/json/JsonText.h"
#include "framework/time/DateTimeParser.h"

namespace Korvel::Merge {
namespace {

/// Feeds a reader with mutations of a good text. It may refuse them with one of the `Refusals`, its own errors; any
/// other exception fails the round, and the sanitizers judge the rest. Some texts must be accepted, or only the first
/// check of the reader is tested.
template <class... Refusals>
void Fuzz(const std::string& good, const std::function<void(const std::string&)>& read) {
    static constexpr std::string_view Splinters[]{
        "null",          "[]",   "{}",      "\"\"",    "-1",   "1e999",    "2147483648", "0.5", "true",     "\"Type\":",
        "\"Type\":6,",   "[[[[", "\\u0000", "\\ud800", "\xff", "\xe3\x81", "<",          ">",   "</color>", "<color=#",
        "<indent=1e30>", "<br>", "9999",    "-",       "T",    "Z",        ",",
    };
    ASSERT_NO_THROW(read(good));
    RandomSource random(good.size());
    int accepted = 0;
    for (int round = 0; round < Effort("VELMORA_FUZZ_ROUNDS", 1500); ++round) {
        std::string text = good;
        for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
            const int at = random.Range(0, static_cast<int>(text.size()));
            const std::string_view splinter = Splinters[random.Range(0, static_cast<int>(std::size(Splinters)))];
            const std::size_t value = text.find(':', at);
            switch (random.Range(0, 5)) {
            case 0: text[at] = static_cast<char>(random.Next()); break;
            case 1: text.erase(at, random.Range(1, 12)); break;
            case 2: text.insert(at, splinter); break;
            case 3: text.insert(at, text.substr(random.Range(0, at + 1), random.Range(1, 40))); break;
            default:
                // Swapping a whole value keeps the text well-formed, and so gets past the parser to the records.
                if (value != text.npos)
                    text.replace(value + 1, text.find_first_of(",}", value) - value - 1, splinter);
            }
        }
        try {
            read(text);
            ++accepted;
        } catch (const std::exception& error) {
            if (!(dynamic_cast<const Refusals*>(&error) || ...)) {
                ADD_FAILURE() << typeid(error).name() << ": " << error.what() << "\nfor the text " << text;
                return;
            }
        }
    }
    EXPECT_GT(accepted, 0);
}

class FuzzTest : public WithTables {
protected:
    template <class T>
    static void FuzzRecord(const std::string& good, std::function<void(T&)> use = {}) {
        Fuzz<JsonError, DateFormatError>(good, [&](const std::string& text) {
            if (const std::shared_ptr<T> record = Parse<T>(text)) {
                record->OnReaded();
                if (use)
                    use(*record);
                Write(*record);
            }
        });
    }

    const std::string _items =
        R"({"I":"RewardCrates","O":1,"Lc":false,"Li":{"Type":0,"Co":3},"PU":{"Type":1,"Count":2},)"
        R"("Ob":{"Type":4,"Du":60,"S":true,"CTi":"2026-01-05T12:00:00.5Z","C":{"Type":3,"A":1}}})";
};

TEST_F(FuzzTest, Records) {
    FuzzRecord<MapPlayerData>(R"({"EQuests":[1],"Quests":[4,5],"Introduction":true,"MapIndex":2})");
    FuzzRecord<CustomersLevelData>(R"({"Items":{"1":[{"L":1,"O":0,"In":0,"Na":"Marlo"}]}})", [](auto& customers) {
        for (const auto& [level, slots] : customers.Items())
            std::ranges::for_each(slots, [&](const auto& slot) { customers.GetDefinition(slot); });
    });
    FuzzRecord<ItemCollectionData>(R"({"Items":{"Eggs":[{"Collected":true,"Showed":false,"Order":2}]}})");
    FuzzRecord<StatisticsCacheData>(R"({"JSON":"{\"Level\":3,\"XP\":50}"})", [](auto& all) { all.GetValue("XP"); });
    FuzzRecord<StoragePlayerData>(R"({"Items":[null,)" + _items + "]}", [](auto& storage) { storage.Items(); });
    Fuzz<JsonError, DateFormatError>(
        R"([{"ID":"1","Rewards":[{"Type":4,"A":1,"I":"Eggs","O":1}],"Rule":{"Type":1,"Version":"1.0"}}])",
        [](const std::string& text) { PlayerMessages().Initialize(text); });
}

TEST_F(FuzzTest, LongTextsReadAsTheLibraryReadsThem) {
    // Texts from 1 KB on are read apart from the library, eight bytes at a time: whatever the edits, the tree or the
    // refusal is the library's, and where texts are cut as they are read, the tree is that of the text that the cut
    // gives.
    std::string letters;
    for (int line = 0; letters.size() < 1100; ++line)
        letters += fmt::format(R"({}Line {} é€😀\"\\\u00e9\ud83d\ude00\n\u0000 )", std::string(line % 7, 'x'), line);
    const std::string good = R"([{"ID":"1","Title":")" + letters + R"(","Body":")" + letters + R"(",")" + letters +
                             R"(":[")" + letters + R"(",12,true,null],"Rewards":[{"Type":0,"A":5}]}])";
    Fuzz<JsonError, DateFormatError>(good, [](const std::string& text) {
        const Json library = Json::parse(text, nullptr, false);
        std::optional<Json> read;
        try {
            read = JsonParser::Parse(text);
        } catch (const MalformedJson&) {
        }
        if (read.has_value() == library.is_discarded())
            throw std::logic_error(read ? "Read where the library refuses" : "Refused where the library reads");
        if (!read)
            throw JsonError("Refused");
        if (*read != library)
            throw std::logic_error("Read otherwise than the library");
        std::string written;
        const Json cut = JsonParser::Parse(text, {{"Title", "Body"}, 40}, &written);
        if (!written.empty() && Json::parse(written) != cut)
            throw std::logic_error("The text that the cut gives reads otherwise: " + written);
        PlayerMessages().Initialize(text);
    });
}

TEST_F(FuzzTest, BoardText) {
    Fuzz<JsonError, DateFormatError>(R"({"0-0":null,"1-0":{"I":"Rods","O":3,"In":1,"NPr":{"I":"Fish","O":0}},"3-4":)" +
                                         _items + "}",
                                     [](const std::string& text) {
                                         BoardPlayerData board;
                                         board.SetJSON(text);
                                         Write(board.GetDatas());
                                     });
}

TEST_F(FuzzTest, DateText) {
    Fuzz<DateFormatError>("2026-02-28T23:59:59.125Z", [](const std::string& text) {
        const DateTime time = DateTimeParser::From(text);
        ASSERT_EQ(DateTimeParser::FromExact(DateTimeParser::To(time)), time) << text;
    });
}

TEST_F(FuzzTest, TextMarkup) {
    // The good text shows that the font and its own sprite load, so a missing asset is a sprite name that a round made.
    Fuzz<AssetError>("<indent=10%><b>Eggs</b> <color=#FD0>卵 🍳</color><br>x <sprite name=\"🥚\"> <color=green>İ",
                     [](const std::string& text) {
                         Markup::Strip(text);
                         TextLayout::Measure(text, {});
                     });
}

} // namespace
} // namespace Korvel::Merge
