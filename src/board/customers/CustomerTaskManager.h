#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/player/CustomersData.h"
#include "engine/animation/Tween.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/transitions/ITransition.h"

namespace Korvel::Engine {
class ScrollView;
}

namespace Korvel::Merge {

class Board;
class Customer;
class GameMode;
class BoardOrderSelectManager;
struct BoardItemAddRemoveEventArgs;
struct CustomerData;
struct CustomerVisualData;

/// The notice that stands in the row when nobody is left to serve.
class AllCustomerDoneWarning : public BaseUIComponent {
public:
    explicit AllCustomerDoneWarning(Ref<ITransition> transition) : _transition(transition) {}

    ITransition& Transition() const { return _transition; }
    bool Visible() const { return _transition->Visible(); }

private:
    Ref<ITransition> _transition;
};

/// The row of customers above the board, and the queue behind it. Both are built from the player's stored slots on
/// every visit to the board. When all of a step have been served, their level moves on to its next step.
class CustomerTaskManager : public BaseComponent {
public:
    /// The most normal customers who are let into the row; extra ones always are.
    static constexpr int Limit = 10;
    using List = std::vector<Ref<Customer>>;

    struct Wiring {
        Ref<Node> Parent;
        /// Inactive; holds the queue.
        Ref<Node> NextParent;
        /// For the customers of timed events.
        Ref<Node> ActivityParent;
        Ref<AllCustomerDoneWarning> Warning;
        Ref<ScrollView> Scroll;
    };

    Event<Customer&, bool> CustomerReady;
    Event<Customer&> CustomerCompleted;
    Event<Customer&> CustomerInitialized;
    Event<Customer&> CustomerDone;
    Event<CustomerTaskManager&, Customer&> CustomerCreated;
    Event<> Initialized;
    Event<Vector2> Scrolled;

    explicit CustomerTaskManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Null for a name that is no customer's.
    static const CustomerVisualData* GetCustomerVisualData(const std::string& name);

    void Initialize(Merge::GameMode& mode);
    void Clear();

    Node& Parent() const { return _wiring.Parent; }
    Node& ActivityParent() const { return _wiring.ActivityParent; }
    Merge::GameMode& GameMode() const { return _mode; }
    BoardOrderSelectManager& OrderSelectManager() const;

    /// Those in the row, in order of admission.
    const List& Customers() const { return _customers; }
    const List& NextCustomers() const { return _nextCustomers; }
    /// Those in the row, from left to right.
    List CustomerComponents() const;
    List GetReadyCustomers() const;
    List GetCustomersWhoseOrdersAreSelected() const;

    /// Scrolls the customer to the middle. For one who is not in the row it only calls back.
    void Focus(Ref<Customer> customer, float duration, Action callback = {});
    /// For the scene to subscribe to whatever changes the shop's flash sales.
    void FlashSales_Changed();

private:
    /// The keys of extra quests overlap the player's levels.
    using LevelKey = std::pair<CustomersType, int>;

    void OnCreated() override;

    void Prepare(CustomersData& record);
    void PrepareCustomers();
    void CreateCustomer(const CustomerPlayerData& slot, CustomersData& record);
    Routine CreateCustomersDelay(std::vector<CustomerPlayerData> slots, CustomersType location);
    void AddCustomer(Customer& customer);
    void RemoveCustomer(Customer& customer);
    void UnregisterCustomer(Customer& customer);
    void DestroyCustomers();
    void UnregisterBoard();

    bool IsWithinLimit(CustomersType location) const;
    void AdmitQueuedCustomer();
    void NextCustomer(const CustomerPlayerData& served, CustomersData& record);
    void AllTasksCompleted();
    void ChangeOrders();
    void PrepareFlashSalesItems();
    void PrepareFlashSalesBadge(Customer& customer) const;

    void Board_Added();
    void Board_Removed(Board&, const BoardItemAddRemoveEventArgs& args);
    void Customer_TaskReady(Customer& customer, bool isReady);
    void Customer_Done(Customer& customer);
    void Customer_AllOrderCompleted(Customer& customer);
    void Customer_Destructed(BaseComponent& component);

    Wiring _wiring;
    Ref<Merge::GameMode> _mode;
    std::map<LevelKey, List> _levelCustomers;
    List _customers;
    List _nextCustomers;
    std::vector<std::string> _flashSalesItems;
    Tween _tweener;
    bool _isInit = false;
};

} // namespace Korvel::Merge
