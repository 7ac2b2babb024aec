/*
 * Leads a new player through a chain of merges, each lesson starting from an event on the board.
 * Beginning a lesson starts a routine, which waits and then calls Show; Show picks two items and
 * returns whether they could be shown as a merge, and false ends the lesson. Items noted by an
 * event handler are used if there are any. After a restart there are none, so Show searches the
 * board for them again.
 */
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

// Does nothing for a lesson that wasn't under way, which waits for its own event instead.
void MergeLesson::ResumeOnBoard() {
    if (IsResuming())
        Mode().Transition().ShowCompleted.Subscribe(this, &MergeLesson::Begin);
}

std::vector<Ref<Item>> MergeLesson::FreeItems() const {
    return GetBoard().GetItems([](Item& item) { return item.IsInitialized() && !item.Locked(); });
}

void MergeTutorialStep1::Manager_Initialized() {
    Mode().Transition().ShowCompleted.Subscribe(this, &MergeTutorialStep1::Begin);
}

bool MergeTutorialStep1::Show() {
    const Ref<Item> target = ItemAt({3, 4});
    if (!ShowMerge(0, ItemAt({2, 4}), target))
        return false;
    // Frozen only once the merge is shown, so a lesson that fails to show leaves the target as it
    // was.
    Step().Freeze(target);
    return true;
}

void MergeTutorialStep1::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step2_MergeOnPan);
}

void MergeTutorialStep2::Manager_Initialized() {
    Mode().Matched.Subscribe(this, &MergeTutorialStep2::Begin);
    ResumeOnBoard();
}

bool MergeTutorialStep2::Show() {
    return ShowMerge(0, ItemAt({1, 4}), ItemAt({3, 4}));
}

void TargetMergeLesson::Manager_Initialized() {
    Mode().Matched.Subscribe(this, &TargetMergeLesson::Mode_Matched);
    ResumeOnBoard();
}

void TargetMergeLesson::Mode_Matched(GameMode&, const GameModeMatchedEventArgs& args) {
    // A match made while the lesson runs must not replace the item that is being shown.
    if (IsRunning())
        return;
    // The first new item that fits is taken, and a match whose results don't fit leaves the lesson
    // waiting for the next one.
    for (const Ref<Item>& made : args.NewItems) {
        if (WouldMerge(made, Target())) {
            _item1 = made;
            Begin();
            return;
        }
    }
}

bool TargetMergeLesson::Show() {
    // A lesson that began in an earlier run finds its item again.
    if (!_item1) {
        // Goes through all the free items, so if several would merge with the target, the last one
        // is taken.
        for (const Ref<Item>& item : FreeItems()) {
            if (WouldMerge(item, Target()))
                _item1 = item;
        }
    }
    return ShowMerge(0, _item1, Target());
}

void MergeTutorialStep4::Manager_Initialized() {
    // Subscribed as well as searching the board below, since the producer may be created later.
    Mode().ItemCreated.Subscribe(this, [this](GameMode&, Item& item) { Follow(item); });
    // The producer may be on the saved board already, when the game stopped before it had made both items.
    for (const Ref<Item>& item : FreeItems())
        Follow(item);
    ResumeOnBoard();
}

void MergeTutorialStep4::Follow(Item& item) {
    // Items that aren't producers, and locked producers, are passed over.
    if (auto* producer = dynamic_cast<ProducerItem*>(&item); producer && !item.Locked())
        producer->Produced.Subscribe(this, &MergeTutorialStep4::Producer_Produced);
}

void MergeTutorialStep4::Producer_Produced(BaseProducerItem& producer, Item& product) {
    // Usually the product before it, which may have been made before a restart.
    for (const Ref<Item>& other : FreeItems()) {
        if (WouldMerge(other, product)) {
            _item1 = other;
            _item2 = product;
            // The pair is settled, so later products must not replace it or begin the lesson
            // again.
            producer.Produced.Unsubscribe(this);
            Begin();
            return;
        }
    }
}

bool MergeTutorialStep4::Show() {
    if (!_item1 || !_item2) {
        // Half a pair is of no use, so both are cleared and looked for together.
        _item1 = _item2 = nullptr;
        const std::vector<Ref<Item>> items = FreeItems();
        for (const Ref<Item>& item : items) {
            for (const Ref<Item>& other : items) {
                // The empty _item1 lets only the first pair through. With items A, B and C, of
                // which A and C would merge, A is met first and the pair is A and C; when the
                // outer loop reaches C, _item1 is set and nothing changes. Producers are left out
                // as the first item.
                if (!_item1 && !dynamic_cast<ProducerItem*>(item.Get()) && WouldMerge(item, other)) {
                    _item1 = item;
                    _item2 = other;
                }
            }
        }
    }
    return ShowMerge(0, _item1, _item2);
}

// Takes the place of ShowOrEnd for this lesson, because the second item may still be flying from
// the producer when the lesson begins.
Routine MergeTutorialStep4::ShowWhenLanded() {
    co_await LockUntilLanded(_item2);
    if (!Show())
        End();
}

void MergeTutorialStep4::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step4_MergeOnEggs);
}

// Adds a hint to the shared behaviour, and only when the merge is really on show.
bool MergeTutorialStep5::Show() {
    if (!TargetMergeLesson::Show())
        return false;
    HintAt(Created(), Target());
    return true;
}

} // namespace Korvel::Merge
