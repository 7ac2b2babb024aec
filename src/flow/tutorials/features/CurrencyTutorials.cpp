/*
 * Runs three lessons about currencies: collecting a coin, merging two coins, and refilling the
 * energy for free. The coin lessons take their items from the board and end or hand over through
 * the base classes. The energy lesson starts from a count of zero, whether that is seen in a
 * message, on its turn or when the board opens. It then follows the popup: the collector is shown
 * first, the input is locked while the popup opens, and the buy button is shown last.
 */
#include "flow/tutorials/features/CurrencyTutorials.h"

#include "board/collectables/EnergyCollector.h"
#include "board/currency/CurrencyItem.h"
#include "board/mode/GameMode.h"
#include "board/mode/SearchItemManager.h"
#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "data/prices/FreeConsumers.h"
#include "ui/popups/EnergyPopup.h"
#include "ui/screens/TopBar.h"
#include "widgets/buttons/BaseConsumerButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

bool MoneyTutorial::Check(Item& item) {
    return item.Type() == ItemType::Currency && item.ID() == "Money" && IsFree(item);
}

void MoneyTutorial::OnBegin() {
    ShowItem(0, Target());
    // Ends with the reward itself, not with the tap on the coin.
    dynamic_cast<CurrencyItem&>(Target()).RewardExecuted.Subscribe(this, &Tutorial::End);
}

bool MergeMoneyTutorial::FindPair() {
    std::vector<Ref<Item>> coins = Mode().GetSearchItemManager().GetSameItems("Money", 0);
    // A coin that another tutorial has raised waits to be collected, which this one would forbid.
    std::erase_if(coins,
                  [](const Item& coin) { return !IsFree(coin) || coin.SortingOrder() == TutorialOrder::Element; });
    if (coins.size() < 2)
        return false;

    // Further coins are ignored. Both fields are written together, and only when a pair exists, so
    // a failed search leaves the earlier values.
    _dragged = coins[0];
    _receiver = coins[1];
    return true;
}

void MergeMoneyTutorial::OnPairShown() {
    // Only now: a pair that waits for its turn behind another lesson stays collectable until then.
    _dragged.As<CurrencyItem>()->Enabled = _receiver.As<CurrencyItem>()->Enabled = false;
    HintAt(_dragged, _receiver);
}

void FirstNeedMoreEnergyTutorial::OnInitialize() {
    PlayerData::Currencies().Energy.Subscribe(this);
    // The energy that ran out before the game stopped sends no message when it is read again.
    if (IsResuming())
        OverlayTutorial::OnInitialize();
}

void FirstNeedMoreEnergyTutorial::Manager_Initialized() {
    Mode().Transition().ShowCompleted.Subscribe(this, [this] {
        // The board may open again while the lesson is under way, which must not begin it a second
        // time.
        if (!IsRunning())
            BeginIfOut();
    });
}

void FirstNeedMoreEnergyTutorial::OnReceiveMessage(const EnergySubscriberMessage&) {
    BeginIfOut();
}

void FirstNeedMoreEnergyTutorial::BeginIfOut() {
    if (PlayerData::Currencies().Energy.Value() == 0)
        Begin();
}

void FirstNeedMoreEnergyTutorial::OnBegin() {
    _popup = PopupService::GetPopup<EnergyPopup>();
    // Subscribed to the tutorial, not to the step, because ShowStarted ends the first step and
    // ShowCompleted has yet to come.
    _popup->ShowStarted.Subscribe(this, &FirstNeedMoreEnergyTutorial::Popup_ShowStarted);
    _popup->ShowCompleted.Subscribe(this, &FirstNeedMoreEnergyTutorial::Popup_ShowCompleted);

    Node& collector = TopBar::GetEnergyCollector()->GetNode();
    // The card lies two world units below the collector: at a height of 5 units it is placed at 3.
    TutorialOverlay& overlay = ShowButton(0, collector, {0, collector.Position().Y - 2 * WorldUnit});
    // The opening is 200 wider than the collector but of fixed height, so a collector 150 wide
    // gets 350 by 200.
    overlay.Mask().SetSize({collector.Size().X + 200, 200});
    Step().PointAt(collector, {0.2f * WorldUnit, -0.1f * WorldUnit});
}

void FirstNeedMoreEnergyTutorial::Popup_ShowStarted() {
    EndStep();
    // Stays locked until Popup_ShowCompleted, so that the button cannot be pressed before the
    // overlay points it out.
    LockInput();
    _popup->BuyButton().Initialize(std::make_shared<FreeConsumer>(), "FirstNeedMoreEnergyTutorial");
    // Attached after EndStep, so that it is not dropped with the first step. Buying ends the
    // tutorial, and so does closing the popup without buying.
    _popup->BuyButton().Executed.Subscribe(&Step(), [this] { End(); });
    _popup->HideStarted.Subscribe(&Step(), [this] { End(); });
}

void FirstNeedMoreEnergyTutorial::Popup_ShowCompleted() {
    UnlockInput();
    Node& button = _popup->BuyButton().GetNode();
    // The popup's own orders are needed here, since the usual overlay would be drawn beneath the
    // popup.
    ShowButton(1, button, {0, button.Position().Y - 1.5f * WorldUnit}, TutorialOrder::PopupOverlay)
        .Mask()
        .SetSize({button.Size().X + 200, 250});
}

} // namespace Korvel::Merge
