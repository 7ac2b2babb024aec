#include "flow/tutorials/lessons/MergeLessons.h"

#include "board/Board.h"
#include "board/mode/GameMode.h"
#include "board/producers/ProducerItem.h"
#include "data/analytics/AnalyticsTracker.h"

namespace Korvel::Merge {

void MergeLesson::OnBegin() {
    StartRoutine(ShowOrEnd());
}

Routine MergeLesson::ShowOrEnd() {
    // The merge that began this lesson has yet to end the one before it, and to break the covers around it.
    co_await Wait::NextFrame();
    if (!Show())
        End();
}

Ref<Item> MergeLesson::ItemAt(Coord coord) const {
    return GetBoard().GetItem(coord);
}

void MergeTutorialStep1::Manager_Initialized() {
    Mode().Transition().ShowCompleted.Subscribe(this, &MergeTutorialStep1::Begin);
}

bool MergeTutorialStep1::Show() {
    const Ref<Item> target = ItemAt({3, 4});
    if (!ShowMerge(0, ItemAt({2, 4}), target))
        return false;
    Step().Freeze(target);
    return true;
}

void MergeTutorialStep1::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step2_MergeOnPan);
}

void MergeTutorialStep2::Manager_Initialized() {
    Mode().Matched.Subscribe(this, &MergeTutorialStep2::Begin);
}

bool MergeTutorialStep2::Show() {
    return ShowMerge(0, ItemAt({1, 4}), ItemAt({3, 4}));
}

void CountingMergeLesson::Manager_Initialized() {
    Mode().ItemCreated.Subscribe(this, &CountingMergeLesson::Mode_ItemCreated);
    Mode().Matched.Subscribe(this, &CountingMergeLesson::Mode_Matched);
}

void CountingMergeLesson::Mode_ItemCreated(GameMode&, Item& item) {
    if (++_createCount == _count)
        _item1 = item;
}

void CountingMergeLesson::Mode_Matched() {
    if (IsRunning() || _createCount == _count + 1)
        End();
    else if (_createCount == _count)
        Begin();
}

void MergeTutorialStep4::Manager_Initialized() {
    Mode().ItemCreated.Subscribe(this, &MergeTutorialStep4::Mode_ItemCreated);
}

void MergeTutorialStep4::Mode_ItemCreated(GameMode&, Item& item) {
    auto* producer = dynamic_cast<ProducerItem*>(&item);
    if (++_createCount == 3 && producer)
        producer->Produced.Subscribe(this, &MergeTutorialStep4::Producer_Produced);
}

void MergeTutorialStep4::Producer_Produced(BaseProducerItem& producer, Item& product) {
    if (!_item1) {
        _item1 = product;
        return;
    }
    _item2 = product;
    producer.Produced.Unsubscribe(this);
    Begin();
}

Routine MergeTutorialStep4::ShowWhenLanded() {
    co_await LockUntilLanded(_item2);
    if (!Show())
        End();
}

void MergeTutorialStep4::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step4_MergeOnEggs);
}

bool MergeTutorialStep5::Show() {
    if (!CountingMergeLesson::Show())
        return false;
    HintAt(Created(), Target());
    return true;
}

} // namespace Korvel::Merge
