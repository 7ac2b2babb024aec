/*
 * Runs merges on a real board with real items, but without the rest of the game. The fixture wires
 * the item factory, the board and the static MatchExecuterManager together, and the tests place
 * items and ask the manager whether they match or what they become. Results are read back from the
 * board's records, not from the scene.
 */
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/merging/BoosterMatchExecutors.h"
#include "board/merging/MatchExecuterManager.h"
#include "data/TestTables.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/scene/Scene.h"
#include "flow/startup/GameInitializer.h"
#include "scenes/board/ItemTemplates.h"

namespace Korvel::Merge {
namespace {

/// A bare board and the item factory, with none of the game around them.
class MergeTest : public WithTables {
protected:
    // The order matters: player data and the view come first, then the item factory, then the
    // board. The subscription has to be in place before the first Place call, since it is what
    // initializes a created item with this board. The manager gets its own way to create the items
    // a merge produces.
    MergeTest() {
        PlayerData::SetInfo(std::make_shared<PlayerInfo>());
        GameInitializer::InitView({});
        BuildItemManager(Scene::Root());
        Node& node = Scene::Root().AddChild("Board", Placement::Centered({7 * CellSide, 9 * CellSide}));
        Board = node.Add<Merge::Board>(7, 9);
        Board->Initialize();
        ItemManager::Created().Subscribe(&*Board, [this](Item& item, const ItemData&) { item.Initialize(*Board); });
        MatchExecuterManager::Initialize(*Board, [](const Product& product) {
            return ItemManager::CreateFromProduct(product);
        });
        App.Step();
    }
    // The manager is static and was given this board, so it is reset before the next test builds
    // another.
    ~MergeTest() override { MatchExecuterManager::Reset(); }

    Ref<Item> Place(Coord coord, const Product& product) {
        const Ref<Item> item = ItemManager::CreateFromProduct(product);
        Board->AddItem(coord, item, false);
        return item;
    }
    // Lists occupied cells as "X-Y: ID Order" and skips empty ones. The order follows the board's
    // own storage, so compare without regard to order.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (const auto& [coord, record] : Board->Datas()) {
            if (record)
                cells.push_back(fmt::format("{}-{}: {} {}", coord.X, coord.Y, record->ID, record->Order));
        }
        return cells;
    }

    Ref<Merge::Board> Board;
};

TEST_F(MergeTest, TwoEqualItemsBecomeTheNextLevelWithTheirRewardBeside) {
    // The tables are replaced before the merge so that its outcome depends on these rules alone.
    Tables->SetJson(Table::MergeRewards, R"({"Coffees": [{"Fr": 1, "To": 1, "Prs": [{"Pr": {"I": "Money"}}]}]})");
    Tables->SetJson(Table::Duplicates, "{}");
    const Ref<Item> target = Place({3, 4}, Product("Coffees", 0));
    const Ref<Item> dragged = Place({0, 0}, Product("Coffees", 0));
    ASSERT_TRUE(MatchExecuterManager::IsSame(target, dragged));

    const MatchExecutor::Items made = MatchExecuterManager::Execute(target, dragged);
    // Only the merged item is returned; the reward appears on the board but not in this list.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->MatchID(), "Coffees-1");
    // The result takes the cell of the target, the first argument, and the dragged item's cell is
    // left empty.
    EXPECT_EQ(made[0]->GetCoord(), Coord(3, 4));
    EXPECT_THAT(Cells(), testing::UnorderedElementsAre("3-4: Coffees 1", "2-4: Money 0"));
}

TEST_F(MergeTest, UnequalItemsAndTwoOfTheLastLevelDoNotMerge) {
    const Ref<Item> coffee = Place({0, 0}, Product("Coffees", 0));
    EXPECT_FALSE(MatchExecuterManager::IsSame(coffee, Place({1, 0}, Product("Coffees", 1))));
    EXPECT_FALSE(MatchExecuterManager::IsSame(coffee, Place({2, 0}, Product("Breads", 0))));
    // Orders count from 0, so the last level is Count() - 1. Two items one level below it still
    // merge, which shows that the limit itself is what refuses the pair.
    const int last = ItemVisualDataManager::GetVisualData("Coffees")->Count() - 1;
    EXPECT_FALSE(MatchExecuterManager::IsSame(Place({3, 0}, Product("Coffees", last)),
                                              Place({4, 0}, Product("Coffees", last))));
    EXPECT_TRUE(MatchExecuterManager::IsSame(Place({5, 0}, Product("Coffees", last - 1)),
                                             Place({6, 0}, Product("Coffees", last - 1))));
}

TEST_F(MergeTest, ATableAddedForAChainReplacesTheRulesItHad) {
    const auto joker = std::make_shared<JokerMatchExecutor>();
    MatchExecuterManager::AddExecutor("Splitters", {{2, joker}});
    EXPECT_EQ(MatchExecuterManager::Get(Product("Splitters", 2)), joker);
    EXPECT_FALSE(MatchExecuterManager::Contains(Product("Splitters", 0)));
    EXPECT_FALSE(MatchExecuterManager::Contains(Product("Splitters", 1)));

    MatchExecuterManager::AddExecutor("Coffees", {{1, joker}});
    // The second table replaces the first instead of adding to it, so order 1 loses its executor
    // and only order 3 keeps one.
    MatchExecuterManager::AddExecutor("Coffees", {{3, joker}});
    EXPECT_FALSE(MatchExecuterManager::Contains(Product("Coffees", 1)));
    EXPECT_TRUE(MatchExecuterManager::Contains(Product("Coffees", 3)));
    MatchExecuterManager::RemoveExecutor("Coffees");
}

} // namespace
} // namespace Korvel::Merge
