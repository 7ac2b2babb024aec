/*
 * Plays a command's steps one after another: PlayStep shows a group, and the group's ShowCompleted
 * leads through Group_ShowCompleted to the next step, until Finish marks the command as executed
 * and calls back. An immediate run shows the groups in a plain loop, without scrolling or raising
 * the step events.
 */
#include "meta/maps/quests/MapQuestCommand.h"

#include "engine/ui/Image.h"
#include "meta/maps/IMap.h"
#include "meta/maps/quests/BaseMapQuest.h"
#include "meta/maps/room/MapElement.h"

namespace Korvel::Merge {

void MapQuestCommand::Execute(BaseMapQuest& quest, bool immediately, Action completed) {
    if (_isExecuted)
        return;
    _currentIndex = 0;
    _quest = quest;
    _completed = std::move(completed);
    if (!immediately) {
        PlayStep();
        return;
    }
    for (const MapQuestData& step : _datas)
        step.Group->Show(true);
    Finish();
}

void MapQuestCommand::PlayStep() {
    // Also covers a command without steps, which finishes at once.
    if (_currentIndex >= std::ssize(_datas)) {
        Finish();
        return;
    }
    const MapQuestData& step = _datas[_currentIndex];
    step.Group->ShowCompleted.Clear();
    step.Group->ShowCompleted.Subscribe(this, &MapQuestCommand::Group_ShowCompleted);
    if (step.Pivot) {
        IMap& map = _quest->Map();
        // The group is shown only when the scroll has arrived, so its animation plays in view.
        map.SetHorizontalPosition(map.GetTargetHorizontalNormalizedPos(step.Pivot->AnchoredPosition()), false,
                                  step.Duration, 0, [group = step.Group] { group->Show(); });
    } else {
        step.Group->Show();
    }
    // Does not wait for the scroll, so with a pivot the step counts as started while the view is
    // still moving.
    OnAnimationStarted(_currentIndex);
}

void MapQuestCommand::Group_ShowCompleted() {
    _datas[_currentIndex].Group->ShowCompleted.Clear();
    OnAnimationCompleted(_currentIndex);
    ++_currentIndex;
    PlayStep();
}

void MapQuestCommand::Finish() {
    _isExecuted = true;
    // The flag is already set and the field emptied when the callback runs, so it sees a finished
    // command.
    CallIfSet(std::exchange(_completed, {}));
}

void GraffitiQuestCommand::OnAnimationStarted(int index) {
    MapQuestCommand::OnAnimationStarted(index);
    if (index != 0)
        return;
    // Counts down what is left of the picture over one second. From a dissolve of 0.25 the value
    // runs from 0.75 to 0, which sets the dissolve from 0.25 to 1.
    Tween::Value(*_dissolve, 1 - _dissolve->Dissolve(), 0, 1,
                 [image = _dissolve](float remaining) { image->SetDissolve(1 - remaining); });
}

} // namespace Korvel::Merge
