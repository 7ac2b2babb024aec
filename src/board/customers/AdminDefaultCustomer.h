#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/mode/SearchItemManager.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class Board;
class DefaultCustomer;
class GameMode;
class BaseProducerItem;
class UIButton;
struct BoardItemAddRemoveEventArgs;

/// Two buttons that only administrators see on a customer: one grants the ordered items, and the other plays the board
/// until they are there.
class AdminDefaultCustomer : public BaseComponent {
public:
    struct Wiring {
        Ref<UIButton> AddButton;
        Ref<UIButton> AddProducerButton;
        Ref<DefaultCustomer> Customer;
        /// The play stops for a lesson. It may be empty.
        std::function<bool()> IsTutorialActive;
    };

    explicit AdminDefaultCustomer(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    /// An order that is still to be made.
    struct OrderData {
        std::string Key;
        /// The chains of the producers that make it.
        std::vector<std::string> Produced;
    };

    void OnCreated() override;
    void OnDisabled() override { PrepareEnd(); }
    void AddButton_Click();
    void AddProducerButton_Click();
    void Board_Added(Board&, const BoardItemAddRemoveEventArgs& args);

    Routine Start();
    void PrepareStart();
    void PrepareEnd();
    Routine Play();
    void ReserveBoardItems();
    Ref<BaseProducerItem> GetProducer() const;
    /// Taps a producer, and leaves what came of it in _producedItem.
    Routine Produce(Ref<BaseProducerItem> producer);
    /// Merges for as long as there are pairs, of the key's chain first or with an empty key of the first order's.
    Routine Match(std::string key);
    void Merge(const SearchItemManager::Pair& pair);
    std::optional<SearchItemManager::Pair> PrepareSameItemsAndProduct(const std::string& key,
                                                                      std::vector<std::string>& tried) const;
    std::optional<SearchItemManager::Pair> FindPair(const std::string& key) const;
    std::string FindKey(const std::vector<std::string>& tried) const;
    /// Sets the item aside if it fulfils an order.
    bool FindItem(Item& item);
    bool FindOtherItem() const;

    Wiring _wiring;
    Ref<GameMode> _mode;
    std::vector<OrderData> _orders;
    std::vector<Ref<Item>> _foundItems;
    /// The first item to arrive after the last drop.
    Ref<Item> _newItem;
    Ref<Item> _producedItem;
    bool _isPlaying = false;
    bool _isStop = false;
};

} // namespace Korvel::Merge
