/*
 * Runs one notice as a command of the queue: the dialogue is shown while the key exists, and OK
 * deletes the key, hides the dialogue and ends the command. The paths that show nothing call End
 * at once, so that they do not hold up the queue.
 */
#include "flow/game/StoredNotice.h"

#include "engine/storage/Preferences.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void StoredNotice::OnBegin() {
    // A notice queued twice before the queue runs is told once.
    if (!Preferences::HasKey(_key))
        return End();
    _dialog = PopupService::GetDialoguePopup(Title(), Description());
    // The key stays in this case, so the notice is still due.
    if (!_dialog)
        return End();
    _dialog->Initialize(ExpressionType::Happy, Localization::GetOK(), WhileAlive(this, &StoredNotice::Dialog_Ok));
    _dialog->ShowCompleted.Subscribe(this, &StoredNotice::Activate);
    _dialog->Show();
}

void StoredNotice::OnDestructed() {
    if (const Ref<DialoguePopup> dialog = std::exchange(_dialog, nullptr))
        dialog->ShowCompleted.Unsubscribe(this);
}

void StoredNotice::Dialog_Ok() {
    Preferences::DeleteKey(_key);
    _dialog->Hide();
    End();
}

} // namespace Korvel::Merge
