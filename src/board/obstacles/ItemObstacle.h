#pragma once

#include <optional>

#include "board/items/ItemContracts.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/merging/MatchExecutor.h"
#include "board/obstacles/Obstacle.h"
#include "data/items/Product.h"
#include "engine/ui/Image.h"

namespace Korvel::Tweener {
class TweenerComponent;
}

namespace Korvel::Merge {

struct BoardItemAddRemoveEventArgs;

/// Keeps a producer shut until the item that it wants is dropped on it. It stays attached afterwards, so that the
/// producer's limit can arm it again.
class ItemObstacle : public Obstacle, public IStoredObstacle, public ISearchItem {
public:
    struct Wiring {
        Ref<Image> Icon;
        /// On the sign that holds the icon. It pulses while the wanted item is on the board.
        Ref<Tweener::TweenerComponent> FadeTweener;
    };

    explicit ItemObstacle(Wiring wiring) : _wiring(std::move(wiring)) {}

    ObstacleType Type() const override { return ObstacleType::Item; }
    std::shared_ptr<ObstacleData> GetData() const override;
    Ref<Item> SearchedItem() override;

    /// Those of the wanted item.
    const std::string& ID() const { return _wanted.ID; }
    int Order() const { return _wanted.Order; }
    /// Nothing once it has been delivered.
    std::optional<Product> GetProduct() const;
    bool Wants(const Item& item) const;

    bool Completed() const { return _completed; }
    void SetCompleted(bool completed) { _completed = completed; }
    void Remove() override;

private:
    void Load(const ObstacleData& record) override;
    void OnInitialize() override;
    void OnStart() override;
    void Complete();
    MatchExecuterManager::RuleTable RulesOfChain() const;
    void WatchBoard();
    void Pulse(bool isOn);
    bool IsWantedItemPresent() const;
    void Board_Added(Board&, const BoardItemAddRemoveEventArgs& args);
    void Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args);

    Wiring _wiring;
    Product _wanted;
    bool _completed = false;
};

/// Delivers the wanted item to a producer; any other pair merges as usual.
class ItemObstacleMatchExecutor : public DefaultMatchExecutor {
public:
    bool IsSame(Item& item, Item& other) const override;
    Items Execute(Item& item, Item& other) override;
};

} // namespace Korvel::Merge
