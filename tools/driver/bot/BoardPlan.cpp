/*
 * Takes stock of the board and the open orders once, then answers questions about them: which pair
 * to merge, which item to tap, what could go to make room. The constructor picks out the items
 * that a player can move, and the searches run over those fixed lists, so a plan has to be built
 * anew after the board has changed. Stock is weighed against orders by chain (ID) and level
 * (Order). When no producer on the board serves an order directly, the search works backwards
 * through the producer table.
 */
#include "driver/bot/BoardPlan.h"

#include "board/Board.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/obstacles/ItemObstacle.h"
#include "board/obstacles/LockedObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/producers/LimitedProducer.h"
#include "board/producers/Producer.h"
#include "board/producers/ProducerItem.h"
#include "data/config/DataService.h"
#include "data/obstacles/ObstacleData.h"
#include "data/prices/Consumer.h"
#include "data/producers/ProducerData.h"

namespace Korvel::Drive {

using namespace Merge;

namespace {

// Only the chain is compared, so a product of any level counts.
bool Holds(const std::vector<ProductData>& products, const std::string& chain) {
    return std::ranges::any_of(products, [&](const ProductData& row) { return row.Product.ID == chain; });
}

bool IsProducerChain(const std::string& chain) {
    return DataService::Current().GetProducers()->Contains(chain);
}

/// The chains of which some level makes this one.
std::vector<std::string> MakersOf(const std::string& chain) {
    std::vector<std::string> makers;
    for (const auto& [maker, levels] : *DataService::Current().GetProducers()) {
        // Every level is searched, so a maker is listed even if the one on the board is still too
        // low to make the chain.
        if (std::ranges::any_of(levels, [&](const auto& level) { return Holds(level.second->Products, chain); }))
            makers.push_back(maker);
    }
    return makers;
}

/// Null unless it is a producer that a tap would work.
Ref<BaseProducerItem> AsReadyProducer(const Ref<Item>& item) {
    const Ref<BaseProducerItem> producer = item.As<BaseProducerItem>();
    const bool isReady = producer && producer->GetProducer() && producer->GetTapGenerator() &&
                         !producer->GetProducer()->Products().empty() && producer->GetConsumer().IsAvailable();
    return isReady ? producer : nullptr;
}

// Call it only for an item that AsReadyProducer has accepted, as the callers here do.
ConsumerType PriceOf(const BaseProducerItem& producer) {
    return producer.GetConsumer().GetConsumer()->Type();
}

} // namespace

// The count of free cells reads _items, which works because _items is declared, and so
// initialised, before it. 63 cells with 60 items leave 3, just too many for IsCramped.
BoardPlan::BoardPlan(const Board& board, std::vector<Product> orders)
    : _items(board.GetItems()), _orders(std::move(orders)),
      _freeCells(board.Column() * board.Row() - static_cast<int>(_items.size())) {
    // The items left out stay in _items, where they can still be a merge target, but they are
    // neither dragged, tapped nor counted as stock.
    std::ranges::copy_if(_items, std::back_inserter(_free), [](const ItemRef& item) {
        const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
        return !item->Locked() && !(obstacle && obstacle->Type() == ObstacleType::Bubble);
    });
}

// A pair with a locked target is returned at once; the first pair of other items is only
// remembered, in case the whole search finds no locked one.
std::optional<BoardPlan::Merger> BoardPlan::FindMerger() const {
    std::optional<Merger> best;
    for (const ItemRef& dragged : _free) {
        for (const ItemRef& target : _items) {
            const bool isCandidate = dragged->ID() == target->ID() || dragged->Type() == ItemType::Booster ||
                                     (target->IsProducer() && ObstacleManager::GetObstacle(target).As<ItemObstacle>());
            if (!isCandidate || dragged == target || !MatchExecuterManager::IsSame(target, dragged) ||
                !IsWorthMerging(dragged, target))
                continue;
            // A merge into a cobweb wins a cell and breaks the covers beside it.
            if (target->Locked())
                return Merger{dragged, target};
            if (!best)
                best = {dragged, target};
        }
    }
    return best;
}

BoardPlan::ItemRef BoardPlan::FindCollectable() const {
    const auto found = std::ranges::find(_free, ItemType::Currency, [](const ItemRef& item) { return item->Type(); });
    return found == _free.end() ? nullptr : *found;
}

BoardPlan::ItemRef BoardPlan::FindGift() const {
    for (const ItemRef& item : _free) {
        const Ref<BaseProducerItem> producer = AsReadyProducer(item);
        if (producer && PriceOf(producer) == ConsumerType::Free &&
            (DataService::Current().IsCrate(item->ID()) || DataService::Current().IsToolbox(item->ID())))
            return item;
    }
    return nullptr;
}

BoardPlan::ItemRef BoardPlan::FindLocked() const {
    for (const ItemRef& item : _free) {
        const Ref<LockedObstacle> lock = ObstacleManager::GetObstacle(item).As<LockedObstacle>();
        if (lock && !lock->State() && !lock->Completed() && !LockedObstacle::IsAnyUnlocking())
            return item;
    }
    return nullptr;
}

BoardPlan::ItemRef BoardPlan::FindProducer(bool hasEnergy) const {
    // Each order is judged together with those before it, so stock that an earlier order needs is
    // not counted for a later one. If a short order has no usable source, the next gets its turn.
    for (std::size_t index = 0; index < _orders.size(); ++index) {
        if (!IsShortOf(_orders[index].ID, index + 1))
            continue;
        if (const ItemRef producer = FindSourceOf(_orders[index].ID, hasEnergy, 0))
            return producer;
    }
    return nullptr;
}

BoardPlan::ItemRef BoardPlan::FindDrainable(bool hasEnergy) const {
    for (const ItemRef& item : _free) {
        const Ref<BaseProducerItem> producer = AsReadyProducer(item);
        const auto& limit = producer ? producer->Limit() : nullptr;
        const bool isDrainable =
            limit && limit->Count() && !limit->IsUnlimited() &&
            (limit->Type() == LimitedProducerType::Disappear || limit->Type() == LimitedProducerType::Order);
        if (isDrainable && (hasEnergy || PriceOf(producer) == ConsumerType::Free))
            return item;
    }
    return nullptr;
}

std::vector<BoardPlan::ItemRef> BoardPlan::Spares() const {
    // The weights rank the reasons to keep an item, and below level 10 they do not overlap. A
    // level 3 item of a chain nobody orders scores 3, a level 1 item on the way to an ordered
    // level 4 scores 21, and the only copy of that level 4 item scores 64.
    const auto worth = [this](const ItemRef& item) {
        const bool isUseful = item->Order() <= HighestOrdered(item->ID());
        const bool isServable = Owned(*item) <= Ordered(*item);
        return item->Order() + 10 * IsProducerChain(item->ID()) + 20 * isUseful + 40 * isServable;
    };
    std::vector<ItemRef> spares = _free;
    std::erase_if(spares, [](const ItemRef& item) { return item->IsProducer(); });
    std::ranges::stable_sort(spares, {}, worth);
    return spares;
}

int BoardPlan::Ordered(const Product& product) const {
    return static_cast<int>(std::ranges::count(_orders, product));
}

// Gives -1 for a chain that nobody orders, so that no level, not even 0, counts as wanted.
int BoardPlan::HighestOrdered(const std::string& chain) const {
    int highest = -1;
    for (const Product& order : _orders)
        highest = order.ID == chain ? std::max(highest, order.Order) : highest;
    return highest;
}

int BoardPlan::Owned(const Product& product) const {
    return static_cast<int>(
        std::ranges::count_if(_free, [&](const ItemRef& item) { return Product(*item) == product; }));
}

/// Whether the first so many orders want more of a chain than merging what is there can give.
bool BoardPlan::IsShortOf(const std::string& chain, std::size_t orderCount) const {
    const auto orders = _orders | std::views::take(orderCount);
    int carried = 0;
    // Works up from the lowest level, turning each pair left over into one item of the next. For
    // one order of level 2, three items of level 0 and one of level 1 are enough: 3 give 1, 1 + 1
    // give 1. Two of level 0 alone are not.
    for (int level = 0; level <= HighestOrdered(chain); ++level) {
        const Product product(chain, level);
        const int left = carried + Owned(product) - static_cast<int>(std::ranges::count(orders, product));
        if (left < 0)
            return true;
        // Items that later orders want at this level are held back from merging too.
        carried = (left - Ordered(product) + static_cast<int>(std::ranges::count(orders, product))) / 2;
        carried = std::max(carried, 0);
    }
    return false;
}

bool BoardPlan::IsWorthMerging(Item& dragged, Item& target) const {
    if (dragged.ID() != target.ID()) {
        const bool helps = target.IsProducer() || target.Order() < HighestOrdered(target.ID());
        return helps && dragged.ID() != "Splitters" && Owned(target) > Ordered(target);
    }
    // A locked target is not in Owned, so that merge uses up one counted item, not two. With 3
    // owned and 2 ordered, only a locked target is allowed.
    if (Owned(dragged) - (target.Locked() ? 1 : 2) < Ordered(dragged))
        return false;
    const bool isGoods = dragged.Sales() && dragged.Type() == ItemType::Default && !IsProducerChain(dragged.ID());
    // Sellable goods that have reached the highest ordered level stay unmerged until space is
    // short, since merging would carry them past what is wanted.
    return !isGoods || target.Locked() || IsCramped() || HighestOrdered(dragged.ID()) < 0 ||
           dragged.Order() < HighestOrdered(dragged.ID());
}

/// A producer of the chain; failing that, one of what its producer wants, or of its producer itself.
BoardPlan::ItemRef BoardPlan::FindSourceOf(const std::string& chain, bool hasEnergy, int depth) const {
    constexpr int DeepestNesting = 2;
    std::vector<std::string> missing = MakersOf(chain);
    std::erase_if(missing, [](const std::string& maker) { return DataService::Current().IsCrate(maker); });

    for (const ItemRef& item : _free) {
        const Ref<BaseProducerItem> producer = item.As<BaseProducerItem>();
        if (!producer || !producer->GetProducer() || !Holds(producer->GetProducer()->Products(), chain) ||
            DataService::Current().IsCrate(item->ID()))
            continue;
        if (AsReadyProducer(item) && (hasEnergy || PriceOf(producer) == ConsumerType::Free))
            return item;
        // This maker is on the board but cannot be used now, so look for what its obstacle wants
        // instead of for another one.
        std::erase(missing, item->ID());
        if (const auto wants = ObstacleManager::GetObstacle(item).As<ItemObstacle>(); wants && wants->IsActive())
            missing.push_back(wants->ID());
    }
    for (const std::string& needed : missing) {
        // The depth limit also ends the search when chains make each other.
        if (const ItemRef producer = depth < DeepestNesting ? FindSourceOf(needed, hasEnergy, depth + 1) : nullptr)
            return producer;
    }
    return nullptr;
}

} // namespace Korvel::Drive
