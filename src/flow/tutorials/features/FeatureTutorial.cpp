/*
 * Begins board tutorials from an item that arrives, from a search after a restart, or on a turn in
 * the queue, and gives them shared steps. A derived class decides through Check which item counts,
 * and then calls the Show methods from OnBegin or a routine. Handlers bound to Step() go with the
 * step; those bound to the tutorial outlast it. PairTutorial replaces the single item with two,
 * and waits for both to rest before it shows the merge.
 */
#include "flow/tutorials/features/FeatureTutorial.h"

#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/producers/ProducerItem.h"
#include "framework/dragdrop/DragComponent.h"
#include "framework/routines/Yielders.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void FeatureTutorial::Manager_Initialized() {
    GetBoard().Added.Subscribe(this, [this](Board&, const BoardItemAddRemoveEventArgs& args) {
        // Check stands last because the one in PairTutorial stores the pair that it finds, and so
        // must not run while a pair is being taught.
        if (IsRunning() || !Mode().Transition().Visible() || !Check(args.Item))
            return;
        _item = args.Item;
        Begin();
    });
    if (IsResuming())
        Mode().Transition().ShowCompleted.Subscribe(this, [this] {
            if (!IsRunning())
                Resume();
        });
}

void FeatureTutorial::Resume() {
    // Takes the first match in the order of the board and looks no further.
    for (const Ref<Item>& item : GetBoard().GetItems([](Item& item) { return item.IsInitialized(); })) {
        if (Check(item)) {
            _item = item;
            Begin();
            return;
        }
    }
}

void FeatureTutorial::OnTurn() {
    // Time has passed since the item was noted, so it may have gone or changed and is checked
    // afresh.
    if (_item && _item->IsInitialized() && Check(_item))
        Begin();
}

InfoBar& FeatureTutorial::GetInfoBar() const {
    return *App::Get<InfoBar>();
}

bool FeatureTutorial::IsFree(const Item& item) {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
    return !item.Locked() && !(obstacle && obstacle->IsActive());
}

bool FeatureTutorial::IsProducer(Item& item, std::string_view id) {
    const Ref<BaseProducerItem> producer = Ref(&item).As<BaseProducerItem>();
    return producer && item.ID() == id && producer->Limit() && producer->GetProducer();
}

TutorialOverlay& FeatureTutorial::PrepareOverlay(int keyIndex, Item& item) {
    TutorialOverlay& overlay = OverlayOn(keyIndex, item);
    EndWhenGone(item);
    return overlay;
}

TutorialOverlay& FeatureTutorial::OverlayOn(int keyIndex, Item& item) {
    TutorialOverlay& overlay = CreateOverlay(keyIndex);
    overlay.Mask().SetPosition(CellPosition(item.GetCoord()));
    // Below the last row the screen has no room for the card.
    const int row = item.GetCoord().Y;
    // The card goes two rows below the item, or two above it on the last row. On a board of 9
    // rows, an item in row 4 has its card at row 6, and one in row 8 has it also at row 6.
    overlay.Info().MoveTo(CellPosition({3, row + 1 < GetBoard().Row() ? row + 2 : row - 2}));
    // The overlay is at Hint + 1 and the item at Hint + 2, so the item shows above the overlay
    // while the board's hint, at Hint, stays beneath.
    overlay.SetSortingOrder(TutorialOrder::RaisedOverlay);
    Step().Raise(item, TutorialOrder::Element);

    const auto stopHint = [this] { Mode().GetHintManager().Stop(); };
    stopHint();
    // Stopped again after each move of the item, for as long as the step lasts.
    item.MoveCompleted.Subscribe(&Step(), stopHint);
    return overlay;
}

void FeatureTutorial::ShowItem(int keyIndex, Item& item) {
    PrepareOverlay(keyIndex, item);
    Step().PointAt(item);
}

void FeatureTutorial::ShowProducer(int keyIndex, Item& producer) {
    ShowItem(keyIndex, producer);
    dynamic_cast<BaseProducerItem&>(producer).NonProduced.Subscribe(&Step(), [this] {
        // The producer may give nothing for other reasons; the tutorial ends only when there is no
        // cell free for one more item.
        if (!GetBoard().IsAvailable(1))
            End();
    });
}

void FeatureTutorial::ShowBarButton(int keyIndex, UIButton& button, bool hasPointer) {
    Node& node = button.GetNode();
    // A hidden or disabled button could not be clicked, and the step would have no way forward.
    if (!node.IsActiveInHierarchy() || !button.Interactable()) {
        End();
        return;
    }
    ShowButton(keyIndex, node, CellPosition(BarInfoCell)).Mask().SetSize({300, 300});
    if (hasPointer)
        Step().PointAt(node, BarButtonHand);
    else
        Step().RemovePointer();
    button.Click.Subscribe(this, &Tutorial::End);
    // The bar belongs to the selected item, so losing that item ends the tutorial too.
    if (const Ref<Item> selected = GetBoard().SelectedItem())
        EndWhenGone(selected);
}

Routine FeatureTutorial::Landing(Item& item) {
    // This is a plain function, not a routine, so the watch is in place as soon as it is called,
    // before the caller begins to wait.
    EndWhenGone(item);
    return LockUntilLanded(item);
}

Routine FeatureTutorial::InfoBarChange() {
    LockInput();
    co_await Yielders::GetRealtime(0.1f);
    UnlockInput();
}

void FeatureTutorial::WhenAdded(std::function<void(Item&)> handler) {
    GetBoard().Added.Subscribe(&Step(),
                               [handler](Board&, const BoardItemAddRemoveEventArgs& args) { handler(args.Item); });
}

void FeatureTutorial::WhenSelected(Item& item, Action handler) {
    item.Selected.Subscribe(&Step(), handler);
    // Selecting an item that is selected already is caught here, on release. A handler that ends
    // the step ends both subscriptions with it.
    item.Up.Subscribe(&Step(), [handler](Item& tapped) {
        if (tapped.IsSelected())
            handler();
    });
}

void FeatureTutorial::SetDraggable(Item& item, bool isDraggable) {
    item.GetNode().Get<DragComponent>()->SetEnabled(isDraggable);
}

void PairTutorial::Manager_Initialized() {
    // Keeps the start from an added item, and adds a look at the whole board each time that it
    // opens.
    FeatureTutorial::Manager_Initialized();
    Mode().Transition().ShowCompleted.Subscribe(this, [this] {
        if (!IsRunning() && FindPair())
            Begin();
    });
}

Routine PairTutorial::ShowPair() {
    EndWhenGone(_dragged);
    EndWhenGone(_receiver);
    // A merge that brought one of them is announced later in this frame, and must not pass for the one to be taught.
    LockInput();
    co_await Wait::NextFrame();
    // The items are awaited one after the other; if the second has landed meanwhile, its wait has
    // nothing left to do. The outer lock covers the gaps between.
    co_await LockUntilLanded(_dragged);
    co_await LockUntilLanded(_receiver);
    UnlockInput();

    // The pair may no longer be fit to merge after the waits, in which case the tutorial ends
    // without calling OnPairShown.
    if (!ShowMerge(0, _dragged, _receiver)) {
        End();
        co_return;
    }
    FitMask(_dragged, _receiver);
    OnPairShown();
}

} // namespace Korvel::Merge
