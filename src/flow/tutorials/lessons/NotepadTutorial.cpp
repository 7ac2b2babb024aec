/*
 * Leads the player in two steps, from the notepad on the board to the Go button in the quest
 * popup. The lesson begins when the board or the notepad has finished showing, and its second step
 * waits until the popup has opened. `_isAtPopup` records that the tap has led to the popup. From
 * then on the notepad may hide or show again without ending or restarting the lesson, and a press
 * of Go counts as its completion.
 */
#include "flow/tutorials/lessons/NotepadTutorial.h"

#include "board/customers/CustomerNotepad.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "flow/game/GameManager.h"
#include "data/maps/MapData.h"
#include "data/prices/Consumer.h"
#include "meta/maps/MapManager.h"
#include "meta/maps/quests/MapQuest.h"
#include "meta/maps/popups/QuestPopups.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

/// Ample for the notepad to pop up.
constexpr float NotepadSeconds = 2;

// A missing map, quest or quest data each counts as not payable, so callers need not check for a
// current map first.
bool CanPayQuest(const MapManager& maps) {
    const Ref<MapQuest> quest = maps.Current() ? maps.Current()->CurrentQuest() : nullptr;
    return quest && quest->Data() && quest->Data()->Consumer->IsActive();
}

} // namespace

void NotepadTutorial::Manager_Initialized() {
    _notepad = Manager().MapManager()->EarnedAndNotepadManager()->Notepad();
    _popup = PopupService::GetPopup<QuestPopup>();
    Mode().Transition().ShowCompleted.Subscribe(this, &NotepadTutorial::Transition_ShowCompleted);
    Manager().TaskManager()->CustomerDone.Subscribe(this, &NotepadTutorial::TaskManager_CustomerDone);
    _notepad->Transition().ShowCompleted.Subscribe(this, &NotepadTutorial::Notepad_ShowCompleted);
    _notepad->Click.Subscribe(this, &NotepadTutorial::Notepad_Click);
    // Ahead of the map's own handler, which closes both the popup and the board.
    _popup->GoButtonClick.Subscribe(this, &NotepadTutorial::Popup_GoButtonClick);
}

void NotepadTutorial::Transition_ShowCompleted() {
    if (CanPayQuest(Manager().MapManager()))
        Begin();
}

void NotepadTutorial::Notepad_ShowCompleted() {
    // The notepad can also show itself while the board is hidden, and there would be nothing to
    // point at then. The opening of the board is handled by Transition_ShowCompleted.
    if (Mode().Transition().Visible() && !_isAtPopup)
        Begin();
}

void NotepadTutorial::TaskManager_CustomerDone() {
    // Keeps the player from wandering off between the served customer and the notepad's arrival.
    // The wait is bounded, so input comes back after 2 seconds even if the lesson never starts.
    if (CanPayQuest(Manager().MapManager()))
        StartRoutine(LockUntil([this] { return IsRunning(); }, NotepadSeconds));
}

void NotepadTutorial::OnBegin() {
    UnlockInput();
    ShowButton(0, _notepad->GetNode(), CellPosition(UpperInfoCell));
    StartRoutine(EndWithoutNotepad());
}

Routine NotepadTutorial::EndWithoutNotepad() {
    // The lesson can begin before the notepad is visible. Without this pause the condition below
    // could hold at once and end it.
    co_await Wait::Seconds(NotepadSeconds);
    co_await Wait::Until([this] { return !_notepad->Visible() && !_isAtPopup; });
    End();
}

void NotepadTutorial::Notepad_Click() {
    // The map has answered the tap already, with the popup of an extra quest if only that can be paid.
    if (!_popup->Visible()) {
        if (IsRunning())
            End();
        return;
    }
    // Also keeps EndWithoutNotepad waiting, so the notepad's disappearance behind the popup does
    // not end the lesson.
    _isAtPopup = true;
    EndStep();
    // Stays locked while the popup opens; Popup_Opened unlocks it once the button can be pointed
    // at.
    LockInput();
    _popup->ShowCompleted.Subscribe(this, &NotepadTutorial::Popup_Opened);
    _popup->HideStarted.Subscribe(this, &Tutorial::End);
}

void NotepadTutorial::Popup_Opened() {
    UnlockInput();
    Node& go = _popup->GoButton()->GetNode();
    ShowButton(1, go, go.Bounds().Center() - Vector2{0, WorldUnit}, TutorialOrder::PopupOverlay).Mask().SetSize({550, 300});
}

void NotepadTutorial::Popup_GoButtonClick() {
    // The subscription lasts from initialization, so Go is also heard when the popup was opened
    // outside this lesson.
    if (!_isAtPopup)
        return;
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step7_FinishQuest);
    End();
}

} // namespace Korvel::Merge
