#pragma once

#include "board/customers/Customer.h"
#include "data/customers/CustomerData.h"
#include "engine/scene/Templates.h"

namespace Korvel::Merge {

class CustomerOrderComponent;
class GameMode;
class Item;

/// The part of a customer that slides in and out.
class CustomerVisual : public BaseUIComponent {};

/// How a figure pops up from behind the counter to its place, and drops back. Each cuts the one before short.
namespace CustomerSlide {

void In(Node& visual, Vector2 place, Action completed = {});
void Out(Node& visual, Vector2 place, Action completed = {});

} // namespace CustomerSlide

/// A customer who wants items from the board.
class IOrderCustomer {
public:
    virtual ~IOrderCustomer() = default;

    virtual const std::vector<CustomerOrderData>& Orders() const = 0;
    virtual void SetOrders(std::vector<CustomerOrderData> orders) = 0;
    /// Ticks the markers of the ordered items, or takes the ticks away.
    virtual void UpdateOrders() = 0;
};

/// Matches its orders against the board, and takes one item for each when it is served.
class DefaultCustomer : public Customer, public IOrderCustomer {
public:
    struct Wiring {
        Customer::Wiring Base;
        Ref<CustomerVisual> Visual;
        Template<CustomerOrderComponent> Prefab;
        Ref<Node> OrdersParent;
    };

    explicit DefaultCustomer(Wiring wiring);

    const std::vector<CustomerOrderData>& Orders() const override { return _orderDatas; }
    void SetOrders(std::vector<CustomerOrderData> orders) override { _orderDatas = std::move(orders); }
    void UpdateOrders() override;
    const std::vector<Ref<CustomerOrderComponent>>& OrderComponents() const { return _orders; }
    /// Null if there is no such order.
    Ref<CustomerOrderComponent> GetOrderComponent(int index) const;

    /// Marks the items that the orders can use, and tells for each order whether it has one. The list is empty for a
    /// customer who is queued or served.
    std::vector<bool> CheckOrders();
    /// Flies the items to their orders and takes them off the board.
    void CollectFromBoard();

    void SetSeem(bool isSeem) override;
    bool IsSelected() const override;
    bool GetOrdersState() const override { return IsSelected(); }
    void OnBoardAdded() override { ChangeTaskReady(CheckOrders()); }
    void OnBoardRemoved() override;
    void Show(Action callback = {}) override;
    void Hide(Action callback = {}) override;

private:
    void CopyFrom(const CustomerData& data) override;
    void OnInitialize() override;
    void ChangeTaskReady(const std::vector<bool>& orders) override;
    void OnTaskReady(bool isReady) override;
    void OnAllOrderCompleted() override { CollectFromBoard(); }

    void PrepareOrders();
    void Fly(const Item& item, Ref<CustomerOrderComponent> order);
    void OnCollectableCompleted();
    Routine Refresh();

    Ref<CustomerVisual> _customer;
    Template<CustomerOrderComponent> _prefab;
    Ref<Node> _ordersParent;
    std::vector<CustomerOrderData> _orderDatas;
    std::vector<Ref<CustomerOrderComponent>> _orders;
    Vector2 _customerFirstPosition;
    Ref<GameMode> _mode;
    /// What the orders can use, in the order found.
    std::vector<Ref<Item>> _items;
    bool _isCollectableCompleted = false;
};

} // namespace Korvel::Merge
