/*
 * Adds an event currency to what customers pay, counts it when the player collects it on the
 * board, and turns the remainder into energy afterwards. Customers get the currency when the event
 * begins or when they are created later. Currency items are watched from the moment they are on
 * the board, and collecting one adds its amount to the progress. Ending and completing both take
 * the currency back from customers first and then convert what lies on the board, among the earned
 * items and in the storage. Remove does only the conversion, so it also works without Initialize.
 */
#include "meta/events/kinds/CollectItemFromCustomerBoardGameEvent.h"

#include "board/Board.h"
#include "board/currency/CurrencyItem.h"
#include "board/customers/CustomerRewardsManager.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/items/ItemManager.h"
#include "board/mode/GameMode.h"
#include "data/config/DataService.h"
#include "data/counters/StatisticsData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "data/rewards/ItemReward.h"
#include "engine/core/Frame.h"
#include "meta/events/EventCustomers.h"
#include "meta/events/EventManager.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

constexpr char EnergyChain[] = "Energy";

float Share(int amount, float divisor) {
    // A divisor of zero switches that kind of reward off instead of dividing by it.
    return divisor == 0 ? 0 : static_cast<float>(amount) / divisor;
}

void EarnedItemsToEnergy(const std::string& id) {
    EarnedItemsPlayerData& earned = PlayerData::EarnedItems();
    // Walks a copy, because Subtract and Add change the list. Each entry keeps its order: one of
    // order 2 becomes energy of order 2.
    for (const EarnedItemData& item : std::vector(earned.Items())) {
        if (item.ID != id)
            continue;
        earned.Subtract(item);
        earned.Add({EnergyChain, item.Order});
    }
}

void StoredItemsToEnergy(const std::string& id) {
    StoragePlayerData& storage = PlayerData::Storage();
    const StoragePlayerData::Slots slots = storage.Items();
    for (int index = 0; index < std::ssize(slots); ++index) {
        if (!slots[index] || slots[index]->ID != id)
            continue;
        // The slot is emptied before the energy is added, so even a full storage has a gap for it.
        // The loop reads the list taken beforehand and does not visit what it adds.
        storage.Update(index, nullptr);
        storage.AddItem(DataService::Current().GetDefaultData({EnergyChain, slots[index]->Order}));
    }
}

} // namespace

int CollectItemFromCustomerBoardGameEvent::GetToolAmount(const IItemReward& tool) {
    static constexpr int Amounts[2][5]{{16, 30, 57, 116, 224}, {30, 57, 116, 224, 484}};
    // The comparison picks the row: a tool of order 2 is worth 57 at level 17 and 116 at level 18.
    // Orders beyond the table are clamped, so order 7 counts as order 4.
    return Amounts[PlayerData::Statistics().Level.Value() > 17][std::clamp(tool.Order, 0, 4)];
}

int CollectItemFromCustomerBoardGameEvent::GetCurrencyAmount(const Rewards& rewards) const {
    // The cast relies on Create, which builds this class only for a definition of the matching
    // type.
    const auto& definition = static_cast<const CollectItemFromCustomerEventData&>(Definition());
    float sum = 0;
    for (const auto& reward : rewards) {
        const auto* item = dynamic_cast<const ItemReward*>(reward.get());
        if (reward->Type() == RewardType::Money)
            sum += Share(reward->Amount, definition.MoneyDivide);
        else if (item && DataService::Current().ContainsNames("Tools", item->ID))
            sum += Share(GetToolAmount(*item), definition.ToolDivide);
    }
    // Rounding up happens once, on the sum. Money of 120 divided by 100 and a tool worth 16
    // divided by 40 make about 1.6, which gives 2; rounding each share would give 3. A sum above
    // zero thus yields at least 1.
    return static_cast<int>(std::ceil(sum));
}

void CollectItemFromCustomerBoardGameEvent::OnBegan() {
    AmountProgressiveBoardGameEvent::OnBegan();
    Manager()->CustomerManager().CustomerCreated.Subscribe(
        this, [this](CustomerTaskManager&, Customer& customer) { AddRewardCustomer(customer); });
    if (_isBoardShown)
        CreateAndShowCustomer();
    // CustomerCreated reports only new customers, so those already there are served here.
    // Completed ones keep the rewards they have.
    for (const Ref<Customer>& customer : AllCustomers()) {
        if (!customer->IsCompleted())
            AddRewardCustomer(customer);
    }
    // Items placed before the event began raise no Added signal, so they are registered by hand.
    for (const Ref<Item>& item : Mode()->GetBoard().GetItems())
        RegisterItem(item);
}

void CollectItemFromCustomerBoardGameEvent::OnEnded() {
    // Customers are dealt with before Remove and not inside it, because reaching them needs the
    // manager, which Remove may lack.
    RemoveCustomerRewards();
    Remove();
    AmountProgressiveBoardGameEvent::OnEnded();
}

void CollectItemFromCustomerBoardGameEvent::OnCompleted() {
    RemoveCustomerRewards();
    // The conversion is done before the base call raises Completed, so listeners no longer find
    // the currency on the board.
    Remove();
    AmountProgressiveBoardGameEvent::OnCompleted();
}

void CollectItemFromCustomerBoardGameEvent::Remove() {
    // Null when Remove is called at start-up without Initialize. There is then no subscription to
    // drop.
    if (Manager())
        Manager()->CustomerManager().CustomerCreated.Unsubscribe(this);
    ItemsToEnergy();
}

void CollectItemFromCustomerBoardGameEvent::RegisterGameMode() {
    AmountProgressiveBoardGameEvent::RegisterGameMode();
    Board& board = Mode()->GetBoard();
    board.Added.Subscribe(this, [this](Board&, const BoardItemAddRemoveEventArgs& args) { RegisterItem(args.Item); });
    board.Removed.Subscribe(this, [this](Board&, const BoardItemAddRemoveEventArgs& args) { UnregisterItem(args.Item); });
}

void CollectItemFromCustomerBoardGameEvent::UnregisterGameMode() {
    AmountProgressiveBoardGameEvent::UnregisterGameMode();
    if (!Mode())
        return;
    Mode()->GetBoard().Added.Unsubscribe(this);
    Mode()->GetBoard().Removed.Unsubscribe(this);
}

// Joins the customers in the row with those due next. The list is a copy.
std::vector<Ref<Customer>> CollectItemFromCustomerBoardGameEvent::AllCustomers() const {
    const CustomerTaskManager& row = Manager()->CustomerManager();
    std::vector<Ref<Customer>> all = row.Customers();
    all.insert(all.end(), row.NextCustomers().begin(), row.NextCustomers().end());
    return all;
}

void CollectItemFromCustomerBoardGameEvent::AddRewardCustomer(Customer& customer) {
    const int amount = GetCurrencyAmount(customer.Reward().Rewards());
    // The currency comes as items of order 0, as many as the amount says. Only default customers
    // carry it.
    if (amount > 0 && dynamic_cast<DefaultCustomer*>(&customer))
        customer.Reward().InsertRewards({std::make_shared<ItemReward>(Product(ID(), 0), amount)});
}

void CollectItemFromCustomerBoardGameEvent::RemoveCustomerRewards() {
    const auto isCurrency = [this](const std::shared_ptr<Reward>& reward) {
        const auto* item = dynamic_cast<const ItemReward*>(reward.get());
        return item && item->ID == ID();
    };
    for (const Ref<Customer>& customer : AllCustomers()) {
        const Rewards& rewards = customer->Reward().Rewards();
        // Searches from the back and removes at most one reward from each customer.
        if (const auto last = std::find_if(rewards.rbegin(), rewards.rend(), isCurrency); last != rewards.rend())
            customer->Reward().RemoveReward(*last);
    }
}

Ref<BaseCurrencyItem> CollectItemFromCustomerBoardGameEvent::AsCurrency(Item& item) const {
    auto* currency = dynamic_cast<BaseCurrencyItem*>(&item);
    // The chain alone is not enough: the item must also hold a dynamic currency reward, or it is
    // neither counted nor converted.
    const bool isDynamic = currency && dynamic_cast<DynamicCurrencyReward*>(currency->GetReward().get());
    return isDynamic && item.ID() == ID() ? currency : nullptr;
}

void CollectItemFromCustomerBoardGameEvent::RegisterItem(Item& item) {
    if (const auto currency = AsCurrency(item))
        currency->RewardExecuted.Subscribe(this, &CollectItemFromCustomerBoardGameEvent::Item_RewardExecuted);
}

void CollectItemFromCustomerBoardGameEvent::UnregisterItem(Item& item) {
    // Whatever it is by now: an item that was destructed from outside has lost its reward already.
    if (auto* currency = dynamic_cast<BaseCurrencyItem*>(&item))
        currency->RewardExecuted.Unsubscribe(this);
}

void CollectItemFromCustomerBoardGameEvent::Item_RewardExecuted(BaseCurrencyItem& item, Reward& reward) {
    // Unsubscribing first makes each item count once, even if it reports again.
    UnregisterItem(item);
    // Sends the reward to the customer who shows the progress.
    if (GetCustomer())
        reward.SetEnd(GetCustomer()->Pivot());
    // Calls AddAmount and not OnAmountChanged, which would check for completion at once.
    AddAmount(reward.Amount);
    // Completing would turn this item into energy in the middle of its being collected.
    Frame::Post(WhileAlive(this, [this] { CheckCompletion(); }));
}

void CollectItemFromCustomerBoardGameEvent::ItemsToEnergy() {
    // The mode is fetched from the app because the event's own one is null without Initialize.
    Board& board = App::Get<GameMode>()->GetBoard();
    for (const Ref<Item>& item : board.GetItems([this](Item& candidate) { return bool(AsCurrency(candidate)); })) {
        // Cell and level are read while the item is still on the board. Its removal then frees the
        // cell for energy of the same level.
        const Coord cell = item->GetCoord();
        const int level = item->Order();
        UnregisterItem(item);
        board.RemoveItem(item);
        board.AddItem(cell, ItemManager::CreateFromProduct({EnergyChain, level}), false);
    }
    EarnedItemsToEnergy(ID());
    StoredItemsToEnergy(ID());
}

} // namespace Korvel::Merge
