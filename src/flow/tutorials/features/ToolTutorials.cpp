/*
 * Leads the player to tools: collecting one and finding it in the inventory, and noticing a
 * customer or a quest that pays in them. The collecting lesson is a chain in which each step's
 * event starts the next, from the item to the inventory button to the popup's tab. The other two
 * wait for their manager to report a customer or quest, keep it, scroll to it and put an overlay
 * on it. Scrolls and flights report back through a flag that a locked wait polls, with Patience as
 * its time limit.
 */
#include "flow/tutorials/features/ToolTutorials.h"

#include "board/currency/CurrencyItem.h"
#include "board/customers/Customer.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/mode/GameMode.h"
#include "data/config/DataService.h"
#include "flow/game/GameManager.h"
#include "framework/routines/Yielders.h"
#include "meta/maps/MapManager.h"
#include "ui/board/inventory/InventoryButton.h"
#include "ui/board/inventory/InventoryPopup.h"
#include "widgets/App.h"
#include "widgets/lists/TabView.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {
namespace {

constexpr float ScrollSeconds = 0.3f;
/// Far longer than any flight, scroll or opening takes.
constexpr float Patience = 4;
constexpr int ToolsTab = 1;

} // namespace

bool ToolTutorial::Check(Item& item) {
    return item.Type() == ItemType::Currency && DataService::Current().IsTool(item) && IsFree(item);
}

// The inventory step needs no tool on the board, so it begins directly. An earlier step still
// needs its target, which is left to the base class.
void ToolTutorial::Resume() {
    if (ResumedStep() == InventoryStep)
        Begin();
    else
        FeatureTutorial::Resume();
}

void ToolTutorial::OnBegin() {
    if (ResumedStep() == InventoryStep)
        ShowInventoryStep();
    else
        StartRoutine(ShowToolStep());
}

Routine ToolTutorial::ShowToolStep() {
    CurrencyItem& tool = dynamic_cast<CurrencyItem&>(Target());
    // This is set up before the first wait, so a tool that goes during that frame is noticed too.
    EndWhenGone(tool);
    co_await Wait::NextFrame();
    SelectAgain(tool);
    ShowItem(0, tool);
    tool.RewardExecuted.Subscribe(&Step(), [this] { StartRoutine(CollectTool()); });
}

Routine ToolTutorial::CollectTool() {
    // Recorded as soon as the reward starts, so a restart during the icon's flight resumes at the
    // inventory button and doesn't ask for a tool that has been collected.
    Reach(InventoryStep);
    EndStep();
    // Subscribed after EndStep, so that the handler belongs to the step that is now current and
    // not to the one just ended.
    dynamic_cast<CurrencyItem&>(Target()).RewardCompleted.Subscribe(&Step(), [this] { _hasArrived = true; });
    co_await LockUntil([this] { return _hasArrived; }, Patience);
    ShowInventoryStep();
}

// Reached both from CollectTool and straight from OnBegin after a restart, so it relies on nothing
// that the tool step set up.
void ToolTutorial::ShowInventoryStep() {
    InventoryButton& button = App::Get<InventoryButton>();
    ShowButton(1, button.GetNode(), CellPosition(BarInfoCell));
    button.Click.Subscribe(&Step(), [this] { StartRoutine(ShowTabStep()); });
}

Routine ToolTutorial::ShowTabStep() {
    EndStep();
    const Ref<InventoryPopup> popup = PopupService::GetPopup<InventoryPopup>();
    // CollectTool may have left the flag true. Without the reset the wait below would be over at
    // once, before the popup had opened.
    _hasArrived = false;
    popup->ShowCompleted.Subscribe(&Step(), [this] { _hasArrived = true; });
    // Owned by the lesson and not by a step, because closing the popup ends the lesson at whatever
    // point it has reached.
    popup->HideStarted.Subscribe(this, &Tutorial::End);
    co_await LockUntil([this] { return _hasArrived; }, Patience);

    UI::ListViewItem& header = popup->TabView().Items().at(ToolsTab).HeaderItem;
    ShowButton(2, header.GetNode(), {0, header.GetNode().Position().Y - WorldUnit}, TutorialOrder::PopupOverlay)
        .Mask()
        .SetSize({550, 300});
    popup->TabView().SelectedIndexChanged.Subscribe(this, &Tutorial::End);
    // The popup may have opened on this tab, and the other lies under the overlay.
    header.Click.Subscribe(this, &Tutorial::End);
}

void ToolCustomerTutorial::Manager_Initialized() {
    Manager().TaskManager()->Initialized.Subscribe(this, &ToolCustomerTutorial::TaskManager_Initialized);
}

// Takes the first customer at the Extra location and stops there, so Begin is called once for each
// run of this handler. _customer is set before Begin, because the routine that OnBegin starts
// reads it.
void ToolCustomerTutorial::TaskManager_Initialized() {
    for (const Ref<Customer>& customer : Manager().TaskManager()->Customers()) {
        if (customer->Location() == CustomersType::Extra) {
            _customer = customer;
            Begin();
            return;
        }
    }
}

Routine ToolCustomerTutorial::ShowCustomer() {
    LockInput();
    co_await Yielders::Get(0.5f);
    // WhileAlive ties the callback to this lesson, since the scroll may finish after the lesson
    // has gone.
    Manager().TaskManager()->Focus(_customer, ScrollSeconds, WhileAlive(this, [this] { _isInView = true; }));
    co_await LockUntil([this] { return _isInView; }, Patience);
    // Input is released before the check below, so the early exit doesn't leave the player locked
    // out. The customer is tested again because it may have left during the delay or the scroll.
    UnlockInput();
    if (!_customer) {
        End();
        co_return;
    }

    TutorialOverlay& overlay = CreateOverlay(0, true);
    overlay.Mask().SetPosition(_customer->GetNode().Position() - Vector2{0, 0.3f * WorldUnit});
    overlay.Info().MoveTo(CellPosition(UpperInfoCell));
    overlay.SetSortingOrder(TutorialOrder::RaisedOverlay);
}

void ToolQuestTutorial::Manager_Initialized() {
    MapManager& maps = Manager().MapManager();
    maps.QuestChanged.Subscribe(this, [this](MapManager&, const QuestList& quests) {
        // Only the last quest in the list counts. A later list that ends in another kind of quest
        // leaves _quest as it was.
        if (!quests.empty() && quests.back().As<ExtraQuest>())
            _quest = quests.back();
    });
    maps.QuestShowCompleted.Subscribe(
        this, [this](MapManager&, BaseMapQuest& quest) { MapManager_QuestShowCompleted(quest); });
}

void ToolQuestTutorial::MapManager_QuestShowCompleted(BaseMapQuest& quest) {
    // Compares identity, so another quest's appearance doesn't start the lesson.
    if (_quest != &quest)
        return;
    // While queued commands are running, the lesson waits for the queue to complete, so its
    // overlay doesn't come up among them.
    if (QueueCommandExecutor::IsStarted())
        QueueCommandExecutor::Completed().Subscribe(this, [this] { Begin(); });
    else
        Begin();
}

void ToolQuestTutorial::OnBegin() {
    // Begin may have waited for the queue, and the quest may have gone by then.
    if (_quest)
        StartRoutine(ShowQuest());
    else
        End();
}

Routine ToolQuestTutorial::ShowQuest() {
    MapComponent& map = Manager().MapManager()->Current();
    const Node& marker = _quest->GetNode();
    const float position = map.GetTargetHorizontalNormalizedPos(marker.AnchoredPosition());
    // Both positions are normalized. With the quest at 0.50 and the map at 0.47 the difference is
    // 0.03, which counts as near; with the map at 0.40 it is 0.10, which doesn't.
    const bool isNear = std::abs(position - map.HorizontalNormalizedPosition()) <= 0.05f;
    map.SetHorizontalPosition(position, isNear, ScrollSeconds, 0, WhileAlive(this, [this] { _isInView = true; }));
    // The player can't scroll the marker out from under the mask until OnEnd turns scrolling on
    // again.
    map.SetEnabledScroll(false);
    co_await LockUntil([this] { return _isInView; }, Patience);

    TutorialOverlay& overlay = CreateOverlay(0, true);
    overlay.Mask().SetPosition(marker.Position());
    overlay.Info().MoveTo({0, marker.Position().Y - 2 * WorldUnit});
}

void ToolQuestTutorial::OnEnd() {
    // The map may have gone by the time the lesson ends, so it is looked up afresh and tested.
    if (const Ref<MapComponent> map = Manager().MapManager()->Current())
        map->SetEnabledScroll(true);
}

} // namespace Korvel::Merge
