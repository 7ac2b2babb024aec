#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class Customer;

/// Waits for the order of one of the first level's customers to be ready, and points at their done button. A player
/// who has got beyond that level does not need it.
class OrderLesson : public OverlayTutorial {
protected:
    /// `order` is the customer's step within the level.
    OrderLesson(Wiring wiring, int order) : OverlayTutorial(std::move(wiring)), _order(order) {}

    void OnBegin() override;
    void Manager_Initialized() override;
    virtual void Customer_Done() = 0;

private:
    void TaskManager_TaskReady(Customer& customer, bool isReady);

    int _order;
    Ref<Customer> _customer;
};

/// Serves the first customer, and then has the player ask what the second one wants.
class TaskReadyTutorialStep1 : public OrderLesson {
public:
    explicit TaskReadyTutorialStep1(Wiring wiring) : OrderLesson(std::move(wiring), 0) {}

private:
    void Manager_Initialized() override;
    void OnBegin() override;
    void Customer_Done() override;
    void OnEnd() override;
    /// After a restart that came between the two customers.
    void Resume();
    Routine ShowNextOrder();

    Ref<Customer> _next;
};

/// Serves the second customer, without a word.
class TaskReadyTutorialStep2 : public OrderLesson {
public:
    explicit TaskReadyTutorialStep2(Wiring wiring) : OrderLesson(std::move(wiring), 1) {}

private:
    void OnBegin() override;
    void Customer_Done() override { End(); }
    void OnEnd() override;
};

} // namespace Korvel::Merge
