#include "flow/game/ReplacedStoreNotice.h"

#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

void Queue() {
    QueueCommandExecutor::Add(std::make_shared<ReplacedStoreNotice>());
}

} // namespace

void ReplacedStoreNotice::QueueIfDue() {
    // Once, however often the game scene starts.
    Preferences::Replaced().Unsubscribe(Queue);
    Preferences::Replaced().Subscribe(Queue);
    if (Preferences::HasKey(PlayerPrefsKey::ReplacedStore))
        Queue();
}

void ReplacedStoreNotice::OnBegin() {
    // A file replaced twice before the queue runs is told of once.
    if (!Preferences::HasKey(PlayerPrefsKey::ReplacedStore))
        return End();
    _dialog = PopupService::GetDialoguePopup(Localization::GetReplacedTitle(), Localization::GetReplacedDescription());
    if (!_dialog)
        return End();
    _dialog->Initialize(ExpressionType::Happy, Localization::GetOK(),
                        WhileAlive(this, &ReplacedStoreNotice::Dialog_Ok));
    _dialog->ShowCompleted.Subscribe(this, &ReplacedStoreNotice::Activate);
    _dialog->Show();
}

void ReplacedStoreNotice::OnDestructed() {
    if (const Ref<DialoguePopup> dialog = std::exchange(_dialog, nullptr))
        dialog->ShowCompleted.Unsubscribe(this);
}

void ReplacedStoreNotice::Dialog_Ok() {
    Preferences::DeleteKey(PlayerPrefsKey::ReplacedStore);
    _dialog->Hide();
    End();
}

} // namespace Korvel::Merge
