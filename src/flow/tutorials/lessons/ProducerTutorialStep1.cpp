/*
 * Has the player tap a producer until two of its products could merge. The producer comes from the
 * merge that made it or, after a restart, from a search of the unlocked items; both paths store it
 * in `_producer` and begin. Teach then puts up the overlay and waits for the producer's consumer
 * to lock, while the producer's own events can end the lesson sooner.
 */
#include "flow/tutorials/lessons/ProducerTutorialStep1.h"

#include "board/Board.h"
#include "board/mode/GameMode.h"
#include "board/producers/ProducerItem.h"
#include "data/analytics/AnalyticsTracker.h"

namespace Korvel::Merge {

void ProducerTutorialStep1::Manager_Initialized() {
    Mode().Matched.Subscribe(this, &ProducerTutorialStep1::Mode_Matched);
    if (IsResuming())
        Mode().Transition().ShowCompleted.Subscribe(this, &ProducerTutorialStep1::Resume);
}

void ProducerTutorialStep1::Resume() {
    for (const Ref<Item>& item : GetBoard().GetItems([](Item& item) { return !item.Locked(); })) {
        const Ref<BaseProducerItem> producer = item.As<BaseProducerItem>();
        // Keeps the first match in the board's order, even if several producers are unlocked.
        if (!_producer && producer && producer->GetProducer())
            _producer = producer;
    }
    if (_producer)
        Begin();
}

void ProducerTutorialStep1::Mode_Matched(GameMode& mode, const GameModeMatchedEventArgs& args) {
    // A merge that yields no item or several gives null here, and the lesson goes on waiting.
    _producer = args.NewItems.size() == 1 ? args.NewItems.front().As<BaseProducerItem>() : nullptr;
    if (_producer && _producer->GetProducer()) {
        // Each further merge would overwrite `_producer`, possibly with null, while Teach is still
        // using it.
        mode.Matched.Unsubscribe(this);
        Begin();
    }
}

Routine ProducerTutorialStep1::Teach() {
    co_await Wait::NextFrame();
    // A producer that does not work by taps has nothing to teach here, so the lesson goes straight
    // to its end.
    if (_producer->GetTapGenerator()) {
        SelectAgain(*_producer);
        TutorialOverlay& overlay = CreateOverlay(0);
        // Halfway between the two cells: for a producer at (4, 6), the mask is centred around (3,
        // 5).
        overlay.Mask().SetPosition(Lerp(CellPosition({2, 4}), CellPosition(_producer->GetCoord()), 0.5f));
        overlay.Info().MoveTo(CellPosition(LowerInfoCell));
        Step().Raise(*_producer);
        Step().PointAt(*_producer);
        EndWhenGone(*_producer);
        _producer->Produced.Subscribe(this, &ProducerTutorialStep1::Producer_Produced);
        _producer->NonProduced.Subscribe(this, &Tutorial::End);
        co_await Wait::Until([this] { return _producer->GetConsumer().Locked(); });
    }
    End();
}

void ProducerTutorialStep1::Producer_Produced(BaseProducerItem&, Item& product) {
    // The one before may have been made before a restart.
    for (const Ref<Item>& other : GetBoard().GetItems([](Item& item) { return !item.Locked(); })) {
        if (WouldMerge(other, product)) {
            // Stops at the first partner, so two matching items on the board do not end the lesson
            // twice.
            End();
            return;
        }
    }
}

void ProducerTutorialStep1::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step3_TapOnProducer);
}

} // namespace Korvel::Merge
