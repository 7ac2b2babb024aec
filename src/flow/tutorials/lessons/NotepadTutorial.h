#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class CustomerNotepad;
class QuestPopup;

/// Once the player can pay for their quest, leads them through the notepad to the quest's Go button.
class NotepadTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void OnBegin() override;
    void Transition_ShowCompleted();
    void Notepad_ShowCompleted();
    void TaskManager_CustomerDone();
    void Notepad_Click();
    void Popup_Opened();
    void Popup_GoButtonClick();
    Routine EndWithoutNotepad();

    Ref<CustomerNotepad> _notepad;
    Ref<QuestPopup> _popup;
    bool _isAtPopup = false;
};

} // namespace Korvel::Merge
