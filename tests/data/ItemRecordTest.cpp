/*
 * Pins down the JSON form of item records and the ways one record is filled from another. Items
 * are parsed and written back to compare the text, a saved obstacle is completed from its
 * definition, and an item is created from a live object by way of its field table. Match IDs are
 * checked for reading back what they write.
 */
#include "data/TestTables.h"
#include "data/config/DataCreator.h"
#include "data/items/MatchIDFactory.h"
#include "data/obstacles/ObstacleData.h"
#include "data/producers/LimitedProducerData.h"
#include "data/producers/ProducerItemData.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {
namespace {

using ItemRecord = WithTables;

TEST_F(ItemRecord, KeepsTheSaveFormatOfEveryKind) {
    const std::pair<ItemType, std::string> cases[] = {
        {ItemType::Default, R"("Ob":{"Type":1,"O":1},"CDs":{"a":[1]})"},
        {ItemType::Default, R"("Ob":{"Type":2,"L":9,"O":2})"},
        {ItemType::Booster, R"("Ob":{"Type":5,"Du":60,"CTi":"2026-01-05T12:00:00.25Z","C":{"Type":3,"A":4}})"},
        {ItemType::Currency, R"("CuT":4)"},
        {ItemType::Producer, R"("Ob":{"Type":3,"In":1,"P":0,"R":2,"Du":0.5,"C":{"Type":4,"A":0}})"},
        {ItemType::Producer, R"("Ob":{"Type":4,"Du":90,"S":true,"Com":false,"C":{"Type":5,"A":1,"I":"Paints"}})"},
        {ItemType::Producer, R"("PU":{"Type":1,"Count":4},"Li":{"Type":1,"Co":3,"IUn":true,"O":0},"Gs":[{"Type":1}])"},
        {ItemType::Producer, R"("Li":{"Type":2,"Co":3,"IUn":false,"Ob":{"Type":6,"I":"Keys","O":2,"Com":true}})"},
        {ItemType::ProgressiveProducer, R"("Li":{"Type":-1,"IUn":false},"IL":false,"NPr":{"I":"Eggs","O":0},"In":-1)"},
        {ItemType::DisappearProgressiveProducer, R"("Li":{"Type":0,"IUn":false},"IL":false)"},
    };
    for (const auto& [type, members] : cases) {
        // The Type goes in front only for reading, where it selects the class. It is not expected
        // in the output, so the saved text is kept apart from it and already ends with the closing
        // brace.
        const std::string saved = R"("I":"Pans","O":3,"Lc":false,)" + members + "}";
        const auto item = Parse<ItemData>(fmt::format(R"({{"Type":{},{})", static_cast<int>(type), saved));
        ASSERT_TRUE(item) << members;
        EXPECT_EQ(item->GetItemType(), type);
        EXPECT_EQ(Write(item), "{" + saved);
    }
    // A kind that cannot be built gives null and does not throw.
    EXPECT_FALSE(Parse<ItemData>(R"({"Type":0})"));
    EXPECT_FALSE(Parse<ItemData>(R"({"Type":99})"));
}

TEST_F(ItemRecord, SavedObstacleIsCompletedFromItsDefinition) {
    const auto saved = Parse<ObstacleData>(R"({"Type":4,"S":true,"Du":0})");
    // Only what the save lacks is filled in. The saved Du of 0 counts as present and is not
    // replaced by 90, while the missing C is taken over.
    CopyFrom(*saved, *Parse<ObstacleData>(R"({"Type":4,"Du":90,"C":{"Type":3}})"), true);
    EXPECT_EQ(Write(saved), R"({"Type":4,"Du":0,"S":true,"C":{"Type":3,"A":0}})");
}

// Stands for a live object on the board. NotSaved does not keep a field from being copied into an
// item; the conditions given through With do. Locked has none and is copied, while Limit is held
// back only when it is a NoneLimitedProducerData.
struct LiveProducer : Record {
    const FieldTable& Fields() const override {
        static const FieldTable table{
            {"Locked", NotSaved, &LiveProducer::Locked},
            Field("Order", NotSaved, &LiveProducer::Order).With({}),
            Field("Limit", NotSaved, &LiveProducer::Limit).With({{typeid(NoneLimitedProducerData)}}),
        };
        return table;
    }
    bool Locked = true;
    // Differs from the default of 0, so a value copied by mistake would show.
    int Order = 7;
    std::shared_ptr<LimitedProducerData> Limit = std::make_shared<NoneLimitedProducerData>();
};

TEST_F(ItemRecord, IsMadeFromALiveObjectWithoutItsIgnoredMembers) {
    LiveProducer live;
    EXPECT_EQ(Write(DataCreator::Create<ItemData>(ItemType::Producer, live)), R"({"I":"","O":0,"Lc":true})");
    live.Limit = std::make_shared<DisappearLimitedProducerData>();
    EXPECT_THAT(Write(DataCreator::Create<ItemData>(ItemType::Producer, live)),
                testing::HasSubstr(R"("Li":{"Type":0)"));
    EXPECT_ANY_THROW(DataCreator::Create<ItemData>(ItemType::None, live));
}

TEST(MatchID, ReadsBackOnlyWhatItWrites) {
    EXPECT_EQ(MatchIDFactory::ToProduct(MatchIDFactory::ToID("Wood", 12)), Product("Wood", 12));
    // The refused texts include a second dash, a missing number, trailing letters and a number too
    // large for an int.
    for (auto text : {"Wood", "Old-Wood-2", "Wood-x", "Wood-", "Wood-2x", "Wood--2", "Wood-99999999999"})
        EXPECT_FALSE(MatchIDFactory::ToProduct(text)) << text;
}

} // namespace
} // namespace Korvel::Merge
