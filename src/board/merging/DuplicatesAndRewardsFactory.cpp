/*
 * Decides by configuration and chance which extra items a merge yields, and makes them. Rewards
 * are drawn from the merge reward table through a temporary Producer, while duplicates follow the
 * weight in their own table. Items are created through MatchExecuterManager, so it must be
 * initialized first, and the caller still has to put them in a cell.
 */
#include "board/merging/DuplicatesAndRewardsFactory.h"

#include "board/items/Item.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/producers/Producer.h"
#include "data/config/DataService.h"
#include "data/items/MatchIDFactory.h"
#include "data/items/MergeData.h"
#include "engine/core/Random.h"
#include "framework/core/Debugger.h"

namespace Korvel::Merge::DuplicatesAndRewardsFactory {

std::optional<Product> GetRewardsProduct(const Product& product) {
    const std::vector<ProductData> products = GetMergeRewardsProducts(product.ID, product.Order);
    // A producer takes its own seed from the game's random source, so one is made only where there is a list.
    if (products.empty())
        return std::nullopt;
    Producer rewards(products);
    // The producer may end up without products even from a list that had some, and then there is
    // nothing to draw from.
    if (rewards.Products().empty())
        return std::nullopt;
    return rewards.GetRandomData();
}

std::vector<ProductData> GetMergeRewardsProducts(const std::string& id, int order) {
    const auto table = DataService::Current().GetMergeRewards();
    if (const std::vector<MergeRewardData>* rows = table ? table->Find(id) : nullptr) {
        for (const MergeRewardData& row : *rows) {
            // Both ends count, so a row from 3 to 5 covers level 5 as well. Where rows overlap,
            // the first one wins.
            if (row.From <= order && order <= row.To)
                return row.Products;
        }
    }
    return {};
}

Ref<Item> CreateReward(Vector2 position, const Product& product) {
    const Ref<Item> item = MatchExecuterManager::CreateItem(product);
    item->GetNode().SetPosition(position);
    return item;
}

bool IsAvailableDuplicates(const Product& product) {
    const std::shared_ptr<DuplicatesData> row = DataService::Current().GetDuplicateData(product);
    // A row without a weight never passes this draw, but CreateDuplicate can still use it when a
    // duplicate is forced.
    return row && row->Weight && Random::Value() <= *row->Weight;
}

Ref<Item> CreateDuplicate(Vector2 position, const Product& product) {
    SerializeDataService& tables = DataService::Current();
    const std::shared_ptr<DuplicatesData> row = tables.GetDuplicateData(product);
    if (!row) {
        // The warning names the exact level if the chain has other rows, and just the chain if it
        // has none at all.
        const bool hasChain = tables.GetDuplicates() && tables.GetDuplicates()->Contains(product.ID);
        Debugger::LogWarning((hasChain ? MatchIDFactory::ToID(product) : product.ID) + " is not found in Duplicates.");
        return nullptr;
    }
    const std::shared_ptr<ItemData> record = tables.GetDefaultData(product);
    // Set before the item is made, because the factory attaches the obstacle while creating it.
    record->Obstacle = row->Obstacle;
    const Ref<Item> item = MatchExecuterManager::CreateItem(*record);
    item->GetNode().SetPosition(position);
    return item;
}

} // namespace Korvel::Merge::DuplicatesAndRewardsFactory
