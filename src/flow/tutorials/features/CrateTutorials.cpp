/*
 * Teaches two kinds of crate, each in two steps run as routines. The reward crate is selected
 * first and then opened from the info bar; the energy crate is tapped and its energy then
 * collected. Each routine waits for its item to land before it shows the overlay. Both tutorials
 * start the hint manager again when they end, since showing an item stops it.
 */
#include "flow/tutorials/features/CrateTutorials.h"

#include "board/currency/CurrencyItem.h"
#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "board/obstacles/ObstacleManager.h"
#include "ui/board/InfoBar.h"

namespace Korvel::Merge {

bool RewardCratesTutorial::Check(Item& item) {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
    // Only a bubble rules the crate out; one behind another obstacle still passes, unlike an
    // energy crate, which must be free.
    return IsProducer(item, "RewardCrates") && !(obstacle && obstacle->Type() == ObstacleType::Bubble);
}

Routine RewardCratesTutorial::ShowCrateStep() {
    co_await Landing(Target());
    ShowItem(0, Target());
    SetDraggable(Target(), false);
    WhenSelected(Target(), [this] { StartRoutine(PrepareOverlayLocked()); });
}

Routine RewardCratesTutorial::PrepareOverlayLocked() {
    EndStep();
    // The watch set by the first step went with it, so the crate is watched again before the wait.
    EndWhenGone(Target());
    co_await InfoBarChange();
    ShowBarButton(1, GetInfoBar().LockedButton());
}

void RewardCratesTutorial::OnEnd() {
    Mode().GetHintManager().Start();
    SetDraggable(Target(), true);
}

void EnergyCratesTutorial::Resume() {
    if (ResumedStep() == CollectStep) {
        const auto energies = GetBoard().GetItems([](Item& item) {
            return item.IsInitialized() && item.Type() == ItemType::Currency && item.ID() == "Energy" && IsFree(item);
        });
        // With no free energy left, falls through to the search for a crate.
        if (!energies.empty()) {
            _energy = energies.front();
            Begin();
            return;
        }
    }
    FeatureTutorial::Resume();
}

void EnergyCratesTutorial::OnBegin() {
    if (_energy)
        StartRoutine(ShowCollectStep(_energy));
    else
        StartRoutine(ShowCrateStep());
}

Routine EnergyCratesTutorial::ShowCrateStep() {
    co_await Landing(Target());
    ShowProducer(0, Target());
    WhenAdded([this](Item& item) {
        if (item.Type() == ItemType::Currency && IsFree(item))
            StartRoutine(ShowCollectStep(item));
    });
}

Routine EnergyCratesTutorial::ShowCollectStep(Ref<Item> energy) {
    // Ends the handler from WhenAdded as well, so that a second energy item does not start this
    // step again.
    EndStep();
    // Marks the progress that Resume looks for after a restart, before the wait for the landing.
    Reach(CollectStep);
    co_await Landing(energy);
    ShowItem(1, energy);
    energy.As<CurrencyItem>()->RewardExecuted.Subscribe(this, &Tutorial::End);
}

void EnergyCratesTutorial::OnEnd() {
    Mode().GetHintManager().Start();
}

} // namespace Korvel::Merge
