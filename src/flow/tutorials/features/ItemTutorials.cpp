/*
 * Runs the bubble lesson in two steps, and starts the board's hint manager again when an item
 * lesson ends. Check keeps the bubble that it finds, and the first step pauses it and waits for
 * the player to select the item. That selection opens the second step, which moves the overlay to
 * the skip button in the info bar.
 */
#include "flow/tutorials/features/ItemTutorials.h"

#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "board/obstacles/BubbleObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "data/prices/FreeConsumers.h"
#include "ui/board/InfoBar.h"
#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

void ItemIntroductionTutorial::OnEnd() {
    Mode().GetHintManager().Start();
}

bool BubbleObstacleTutorial::Check(Item& item) {
    _obstacle = ObstacleManager::GetObstacle(item).As<BubbleObstacle>();
    return static_cast<bool>(_obstacle);
}

Routine BubbleObstacleTutorial::ShowBubbleStep() {
    GetInfoBar().Set(InfoFlag::IsRewardedVideosButton, false);
    co_await Landing(Target());
    // By now the board has given the item its drag, and the bubble has started its clock.
    co_await Wait::NextFrame();
    // Dragging stays off through both steps, and OnEnd gives it back.
    SetDraggable(Target(), false);
    _obstacle->Pause(true);
    ShowItem(0, Target());
    WhenSelected(Target(), [this] { StartRoutine(PrepareOverlaySkip()); });
}

Routine BubbleObstacleTutorial::PrepareOverlaySkip() {
    EndStep();
    EndWhenGone(Target());
    // The button gets its free consumer before the bar is shown, so the overlay points at a button
    // that costs nothing.
    GetInfoBar().SkipButton().Initialize(std::make_shared<FreeConsumer>(), "BubbleObstacleTutorial");
    co_await InfoBarChange();
    ShowBarButton(1, GetInfoBar().SkipButton());
}

void BubbleObstacleTutorial::OnEnd() {
    Mode().GetHintManager().Start();
    SetDraggable(Target(), true);
}

} // namespace Korvel::Merge
