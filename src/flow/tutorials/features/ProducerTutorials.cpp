/*
 * Leads the player through producers: tapping one, looking up what it makes, or giving it the item
 * it waits for. Each lesson shows its target and then waits for an event, a product or an added
 * item, that ends it or starts its next step. The second producer's lesson also records how far it
 * got, so that OnBegin can pick the step to show.
 */
#include "flow/tutorials/features/ProducerTutorials.h"

#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "board/obstacles/ItemObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/producers/ProducerItem.h"
#include "ui/board/InfoBar.h"

namespace Korvel::Merge {

void OrderedProducerTutorial::OnBegin() {
    ShowProducer(0, Target());
    dynamic_cast<BaseProducerItem&>(Target()).Produced.Subscribe(this, &Tutorial::End);
}

void DisappearProducerTutorial::OnBegin() {
    ShowProducer(0, Target());
    WhenAdded([this](Item&) { End(); });
}

void DisappearProducerTutorial::OnEnd() {
    Mode().GetHintManager().Start();
}

bool SecondProducerTutorial::Check(Item& item) {
    return item.Type() == ItemType::Producer && item.ID() == "CoffeePots" && item.Order() == 3 && IsFree(item);
}

void SecondProducerTutorial::OnBegin() {
    // A lesson that had reached InfoStep skips the tap, since the producer has made something
    // already.
    StartRoutine(ResumedStep() == InfoStep ? ShowInfoButton() : ShowProducerStep());
}

Routine SecondProducerTutorial::ShowProducerStep() {
    EndWhenGone(Target());
    co_await Wait::NextFrame();
    SelectAgain(Target());
    ShowProducer(0, Target());
    WhenAdded([this](Item& product) { StartRoutine(ShowInfoStep(product)); });
}

Routine SecondProducerTutorial::ShowInfoStep(Ref<Item> product) {
    // The step is recorded before the wait for the product to land, so a restart during the flight
    // goes on with the info button, not with the tap.
    Reach(InfoStep);
    EndStep();
    co_await LockUntilLanded(product);
    ShowBarButton(1, GetInfoBar().InfoButton(), false);
}

Routine SecondProducerTutorial::ShowInfoButton() {
    EndWhenGone(Target());
    SelectAgain(Target());
    co_await InfoBarChange();
    ShowBarButton(1, GetInfoBar().InfoButton(), false);
}

void SecondProducerTutorial::OnEnd() {
    Mode().GetHintManager().Start();
}

// Looks for an active obstacle and a free item that it wants. The search goes on after a match, so
// with two matching obstacles the later one decides both _receiver and _dragged. The two are set
// together, so testing _dragged answers for the pair.
bool UnlockedItemProducerTutorial::FindPair() {
    for (const Ref<ItemObstacle>& obstacle : ObstacleManager::GetObstacles<ItemObstacle>()) {
        if (!obstacle->IsActive())
            continue;
        const auto wanted = GetBoard().GetItems([&](Item& item) { return obstacle->Wants(item) && IsFree(item); });
        if (!wanted.empty()) {
            _receiver = obstacle->GetItem();
            _dragged = wanted.front();
        }
    }
    return static_cast<bool>(_dragged);
}

void UnlockedItemProducerTutorial::OnPairShown() {
    Overlay()->SetSortingOrder(TutorialOrder::RaisedOverlay);
    Overlay()->Info().MoveTo(CellPosition({3, -1}));
    Step().Raise(*_dragged, TutorialOrder::Element);
    Step().Raise(*_receiver, TutorialOrder::Element);
}

} // namespace Korvel::Merge
