#include "flow/game/RestoredGameNotice.h"

#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/time/DateTimeParser.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

/// The date of the save, when the start-up knew it.
std::optional<DateTime> SavedAt() {
    const std::string text = Preferences::GetString(PlayerPrefsKey::RestoredSave);
    if (text.empty())
        return std::nullopt;
    try {
        return DateTimeParser::FromExact(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void RestoredGameNotice::QueueIfDue() {
    if (Preferences::HasKey(PlayerPrefsKey::RestoredSave))
        QueueCommandExecutor::Add(std::make_shared<RestoredGameNotice>());
}

void RestoredGameNotice::OnBegin() {
    _dialog = PopupService::GetDialoguePopup(Localization::GetRestoredTitle(),
                                             Localization::GetRestoredDescription(SavedAt()));
    if (!_dialog)
        return End();
    _dialog->Initialize(ExpressionType::Happy, Localization::GetOK(), WhileAlive(this, &RestoredGameNotice::Dialog_Ok));
    _dialog->ShowCompleted.Subscribe(this, &RestoredGameNotice::Activate);
    _dialog->Show();
}

void RestoredGameNotice::OnDestructed() {
    if (const Ref<DialoguePopup> dialog = std::exchange(_dialog, nullptr))
        dialog->ShowCompleted.Unsubscribe(this);
}

void RestoredGameNotice::Dialog_Ok() {
    // Told once: a start that a kill cuts short before the tap tells again.
    Preferences::DeleteKey(PlayerPrefsKey::RestoredSave);
    _dialog->Hide();
    End();
}

} // namespace Korvel::Merge
