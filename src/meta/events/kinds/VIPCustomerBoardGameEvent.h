#pragma once

#include "data/customers/CustomerData.h"
#include "meta/events/ProgressiveBoardGameEvent.h"

namespace Korvel::Merge {

class DefaultCustomer;

/// One special customer waits for the whole period. The progress is 1 while the board has all that was ordered.
class VIPCustomerBoardGameEvent : public ProgressiveBoardGameEvent {
public:
    using ProgressiveBoardGameEvent::ProgressiveBoardGameEvent;

    bool IsNewsPopupShow() const override { return false; }
    bool IsEndPopupShow() const override { return false; }
    std::string FindFault() const override;

    /// The name and the reward come from the definition, and the orders from the backend's run.
    const VIPCustomerData& GetTask();

private:
    void OnBegan() override;
    void OnEnded() override;
    void OnCompleted() override;
    void OnCollectRewardsCompleted() override {}
    void OnGameModeShowStarted() override;
    void CreateCustomer(Node& parent) override;
    void PrepareCustomer() override;
    void ShowPopup(Rewards rewards) override;

    std::optional<std::vector<JsonData>> StoredOrders() const;
    void RegisterBoard();
    void UnregisterBoard();
    void UnregisterCustomer();
    void TaskReady(bool isReady);

    std::optional<VIPCustomerData> _task;
    Ref<DefaultCustomer> _orderCustomer;
};

} // namespace Korvel::Merge
