/*
 * Points the player at the done button of a first-level customer whose order is ready. OrderLesson
 * picks the customer from the CustomerReady event and begins, and the customer's Done event then
 * reaches the subclass through Customer_Done. There the first lesson goes on to the next
 * customer's order, while the second simply ends. The first lesson can also resume halfway after a
 * restart, and whether `_next` is set decides which half OnBegin runs.
 */
#include "flow/tutorials/lessons/OrderLessons.h"

#include "board/customers/CustomerOrderComponent.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "data/analytics/AnalyticsTracker.h"
#include "flow/game/GameManager.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

namespace {

/// Ample for the served customer to leave and the next one to come.
constexpr float NextCustomerSeconds = 4;

} // namespace

void OrderLesson::Manager_Initialized() {
    Manager().TaskManager()->CustomerReady.Subscribe(this, &OrderLesson::TaskManager_TaskReady);
}

void OrderLesson::TaskManager_TaskReady(Customer& customer, bool isReady) {
    if (!customer.Data())
        return;
    // Checked before readiness, so any customer of a later level is enough to close the lesson
    // without showing it.
    if (customer.Data()->Level > 1) {
        OnSaved();
        End();
    } else if (isReady && *customer.Data() == CustomerPlayerData(1, _order, 0)) {
        // The whole record must match: the lesson with order 1 passes over customer (1, 0, 0) and
        // takes (1, 1, 0).
        _customer = customer;
        // Later reports must neither replace `_customer` nor begin the lesson a second time.
        Manager().TaskManager()->CustomerReady.Unsubscribe(this);
        Begin();
    }
}

void OrderLesson::OnBegin() {
    ShowButton(0, _customer->DoneButton()->GetNode(), CellPosition(UpperInfoCell)).MaskOn(_customer->GetNode());
    _customer->Done.Subscribe(this, &OrderLesson::Customer_Done);
    // An order can stop being ready before it is served, and the button is then no use. A
    // completed customer is excepted, because Customer_Done decides what follows.
    _customer->TaskReady.Subscribe(&Step(), [this](Customer& customer, bool isReady) {
        if (!isReady && !customer.IsCompleted())
            End();
    });
}

void TaskReadyTutorialStep1::Manager_Initialized() {
    OrderLesson::Manager_Initialized();
    if (IsResuming())
        Mode().Transition().ShowCompleted.Subscribe(this, &TaskReadyTutorialStep1::Resume);
}

void TaskReadyTutorialStep1::Resume() {
    const auto& customers = Manager().TaskManager()->Customers();
    const auto isAt = [&](int order) {
        return std::ranges::find_if(customers, [order](const Ref<Customer>& customer) {
            return customer && customer->Data() && *customer->Data() == CustomerPlayerData(1, order, 0);
        });
    };
    // Resumes only between the two customers: (1, 0, 0) is gone and (1, 1, 0) is present. If the
    // first is still there, the usual wait for a ready order applies.
    if (isAt(0) == customers.end() && isAt(1) != customers.end()) {
        _next = *isAt(1);
        Begin();
    }
}

void TaskReadyTutorialStep1::OnBegin() {
    if (_next)
        StartRoutine(ShowNextOrder());
    else
        OrderLesson::OnBegin();
}

void TaskReadyTutorialStep1::Customer_Done() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step5_TaskCompleted);
    EndStep();
    // Takes the first customer to arrive after the serving and ignores later ones, so the order
    // pointed at does not change.
    Manager().TaskManager()->CustomerInitialized.Subscribe(this, [this](Customer& customer) {
        if (!_next)
            _next = customer;
    });
    StartRoutine(ShowNextOrder());
}

Routine TaskReadyTutorialStep1::ShowNextOrder() {
    const auto hasCome = [this] { return static_cast<bool>(_next); };
    // Passes at once on a resume, where `_next` is already set. Otherwise it gives up after 4
    // seconds, and the check below deals with a customer who never came.
    co_await LockUntil(hasCome, NextCustomerSeconds);
    LockInput();
    co_await Wait::Seconds(0.5f);
    UnlockInput();

    const Ref<DefaultCustomer> customer = _next.As<DefaultCustomer>();
    const Ref<CustomerOrderComponent> order = customer ? customer->GetOrderComponent(0) : nullptr;
    // Covers no customer, a customer of another type, and one without a first order component.
    if (!order) {
        End();
        co_return;
    }
    ShowButton(1, order->GetNode(), CellPosition(UpperInfoCell)).MaskOn(order->GetNode().Parent());
    order->Click.Subscribe(this, &Tutorial::End);
    // Serving this customer without asking first also ends the lesson.
    customer->Done.Subscribe(this, &Tutorial::End);
}

void TaskReadyTutorialStep1::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step6_CheckEggs);
}

void TaskReadyTutorialStep2::OnBegin() {
    Mode().GetHintManager().Stop();
    OrderLesson::OnBegin();
    // Must follow the base call, which puts up the overlay whose text is hidden here.
    Overlay()->Info().GetNode().SetActive(false);
}

void TaskReadyTutorialStep2::OnEnd() {
    Mode().GetHintManager().Start();
}

} // namespace Korvel::Merge
