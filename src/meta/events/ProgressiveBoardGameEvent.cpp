/*
 * Carries an event from counted amounts to paid rewards, with the stored record as the shared
 * state. An amount raises the progress, marks newly reached tiers as won and refreshes the
 * customer. When the customer reports that it is done, the next won tier is marked as claimed and
 * paid at once; the popup and the flying rewards that follow are only the show. After the show the
 * customer is refreshed again, and the event completes if nothing is left unpaid and it has either
 * ended or reached its last goal.
 */
#include "meta/events/ProgressiveBoardGameEvent.h"

#include "board/customers/CustomerTaskManager.h"
#include "board/customers/EarnedItemsComponent.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/events/PlayerEvents.h"
#include "data/player/PlayerData.h"
#include "data/rewards/Reward.h"
#include "data/rewards/RewardComponent.h"
#include "meta/RewardVolley.h"
#include "meta/events/EventCustomers.h"
#include "meta/events/EventManager.h"
#include "meta/shop/ShopCompletedPopup.h"
#include "widgets/App.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void ProgressiveBoardGameEvent::Initialize(const std::string& name, EventManager& manager) {
    // The base call comes first because it stores the event name, by which ProgressRecord finds
    // the record.
    BoardGameEvent::Initialize(name, manager);
    _gameMode = App::Get<GameMode>();
    ProgressRecord().SetTierCount(Progress().size());
}

BoardGameEvent::ProgressValue ProgressiveBoardGameEvent::GetShownProgress() const {
    const int won = ProgressRecord().GetNextIndex(RewardProgressState::Win);
    // A negative index means that no tier waits for payment. If tier 0 with a count of 10 is won
    // but unpaid at progress 35, the bar shows 10 of 10 and not the way to a later tier.
    if (won < 0)
        return GetProgressValues(ProgressRecord().Progress());
    const int count = Progress()[won].Count.value_or(0);
    return {won, count, count};
}

void ProgressiveBoardGameEvent::OnBegan() {
    RegisterGameMode();
    CreateAndShowCustomer();
}

void ProgressiveBoardGameEvent::OnEnded() {
    // While a tier is unpaid the customer stays beyond the end, because its Done signal is what
    // starts the payment.
    if (IsClaimed())
        EventCustomerDestruct();
    AnalyticsTracker::Current().OnEventFinished(EventName(), _currentIndex);
}

void ProgressiveBoardGameEvent::OnCompleted() {
    AnalyticsTracker::Current().OnEventCompleted(EventName());
    UnregisterGameMode();
    // The customer is gone before the base call raises Completed, so listeners find GetCustomer
    // null.
    EventCustomerDestruct();
    BoardGameEvent::OnCompleted();
}

void ProgressiveBoardGameEvent::OnDestructed() {
    // This must run before the mode is cleared, since UnregisterGameMode does nothing without one
    // and the handlers would stay subscribed.
    UnregisterGameMode();
    EventCustomerDestruct();
    _gameMode = nullptr;
}

void ProgressiveBoardGameEvent::OnUpdated(const GameEventPeriod& period) {
    if (_customer)
        _customer->UpdateState(period);
}

void ProgressiveBoardGameEvent::RegisterGameMode() {
    ITransition& screen = _gameMode->Transition();
    screen.ShowStarted.Subscribe(this, &ProgressiveBoardGameEvent::OnGameModeShowStarted);
    screen.ShowCompleted.Subscribe(this, [this] {
        if (!IsCompletedAndClaimed())
            OnGameModeShowCompleted();
    });
    screen.HideStarted.Subscribe(this, &ProgressiveBoardGameEvent::OnGameModeHideStarted);
    screen.HideCompleted.Subscribe(this, &ProgressiveBoardGameEvent::OnGameModeHideCompleted);
}

void ProgressiveBoardGameEvent::UnregisterGameMode() {
    // The mode is null before Initialize and after OnDestructed.
    if (!_gameMode)
        return;
    ITransition& screen = _gameMode->Transition();
    for (auto* signal : {&screen.ShowStarted, &screen.ShowCompleted, &screen.HideStarted, &screen.HideCompleted})
        signal->Unsubscribe(this);
}

void ProgressiveBoardGameEvent::CreateAndShowCustomer() {
    // Can be called repeatedly; a customer that already stands is kept.
    if (_customer)
        return;
    CreateCustomer(Manager()->CustomerManager().ActivityParent());
    PrepareCustomer();
    // An event that is over with everything paid has nothing to show, so the screen signals and
    // the customer are taken back.
    if (IsOver()) {
        UnregisterGameMode();
        EventCustomerDestruct();
    } else {
        _customer->Show(true);
    }
}

void ProgressiveBoardGameEvent::AdoptCustomer(BaseEventCustomer& customer) {
    _customer = customer;
    customer.Done.Subscribe(this, &ProgressiveBoardGameEvent::OnCustomerDone);
    customer.InfoClick.Subscribe(this, [this] { Manager()->ShowEventPopup(*this); });
    // The player's data must hold a period for this event by now. The handlers are already in
    // place, so a signal raised during this call is heard.
    customer.Initialize(ID(), *PlayerData::Events().GetEventPeriod(EventName()));
}

void ProgressiveBoardGameEvent::EventCustomerDestruct() {
    // The field is cleared first, so a nested call during Destruct finds no customer and does
    // nothing.
    if (const Ref<BaseEventCustomer> customer = std::exchange(_customer, nullptr)) {
        customer->Done.Unsubscribe(this);
        customer->InfoClick.Unsubscribe(this);
        customer->Destruct();
    }
}

void ProgressiveBoardGameEvent::OnAmountChanged(int amount) {
    if (State() != GameEventState::Start)
        return;
    AddAmount(amount);
    CheckCompletion();
}

void ProgressiveBoardGameEvent::AddAmount(int amount) {
    // Checked here as well because subclasses may call AddAmount without going through
    // OnAmountChanged.
    if (State() != GameEventState::Start)
        return;
    ProgressRecord().SetProgress(ProgressRecord().Progress() + amount);
    PrepareRewards();
    PrepareCustomer();
}

void ProgressiveBoardGameEvent::CheckCompletion() {
    if (IsOver())
        OnCompleted();
}

void ProgressiveBoardGameEvent::PrepareRewards() {
    BoardGameEventProgressData& record = ProgressRecord();
    const int reached = GetProgressValues(record.Progress()).Index;
    // One large amount can win several tiers at once. With none reached the index is -1 and the
    // loop does not run.
    for (int tier = 0; tier <= reached; ++tier) {
        // Only an empty tier becomes won, so one that is already won or claimed is neither
        // reported twice nor paid again.
        if (record.Rewards()[tier] != static_cast<int>(RewardProgressState::Empty))
            continue;
        record.UpdateReward(tier, RewardProgressState::Win);
        AnalyticsTracker::Current().OnEventRewardClaimed(tier, EventName());
    }
}

void ProgressiveBoardGameEvent::OnCustomerDone() {
    // One tier is paid for each Done. Further won tiers wait until the customer is done again.
    _currentIndex = ProgressRecord().GetNextIndex(RewardProgressState::Win);
    if (_currentIndex < 0)
        return;
    const Rewards& rewards = Progress()[_currentIndex].Rewards;
    AnalyticsTracker::Current().OnEventRewardSource(rewards);
    ExecuteRewards(_currentIndex);
    ShowPopup(rewards);
}

void ProgressiveBoardGameEvent::ExecuteRewards(int index) {
    // With the payment and not after the show, which the player may never see to its end.
    ProgressRecord().UpdateReward(index, RewardProgressState::Claim);
    for (const auto& reward : Progress()[index].Rewards)
        reward->Execute(false);
}

void ProgressiveBoardGameEvent::ShowPopup(Rewards rewards) {
    ShopCompletedPopup& popup = PopupService::GetPopup<ShopCompletedPopup>();
    // The popup is shared, so an earlier subscription that never saw Continue is dropped;
    // otherwise Popup_Continue would run twice.
    popup.Continue.Unsubscribe(this);
    popup.Continue.Subscribe(this, &ProgressiveBoardGameEvent::Popup_Continue);
    popup.Present(Localization::GetPopupEventRewardClaimed(), rewards);
}

void ProgressiveBoardGameEvent::Popup_Continue(ShopCompletedPopup& popup) {
    popup.Continue.Unsubscribe(this);
    // The event may be gone before the rewards land, hence WhileAlive. CheckCompletion comes last
    // because completing destroys the customer that PrepareCustomer updates.
    CollectRewards(popup.Rewards(), WhileAlive(this, [this] {
                       OnCollectRewardsCompleted();
                       PrepareCustomer();
                       CheckCompletion();
                   }));
}

void ProgressiveBoardGameEvent::CollectRewards(const std::vector<Ref<RewardComponent>>& components, Action callback) {
    RewardVolley volley;
    for (const Ref<RewardComponent>& view : components) {
        // Items fly to the earned items button if there is one. Other rewards keep the end they
        // have.
        if (const auto button = App::Get<EarnedItemsComponent>(); button && view->Reward()->Type() == RewardType::Item)
            view->Reward()->SetEnd(button->GetNode());
        volley.Add(view->Reward(), view->GetNode().Position());
    }
    volley.Fly(std::move(callback));
}

} // namespace Korvel::Merge
