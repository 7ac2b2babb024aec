/*
 * Opens the privacy address and, after a confirmation, resets the account and then the device. The
 * path runs from ResetButton_Click to ResetAccount and then, depending on the answer, to
 * ResetFailed, which lets the game go on, or to ResetDevice. The device is cleared only after
 * DataService has reported no errors, so a failed reset does not reach the local store. Timers
 * stay paused from the request until either outcome resumes them.
 */
#include "ui/player/settings/OtherPopup.h"

#include <fmt/format.h>

#include "board/items/ItemManager.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/selection/BoardSelectorManager.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/network/NetworkResponse.h"
#include "data/player/PlayerData.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/time/TimerController.h"
#include "ui/player/support/AddressPopup.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/overlays/Loading.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

using namespace Localization;

void OtherPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.ResetButton->Click.Subscribe(this, &OtherPopup::ResetButton_Click);
    _wiring.PrivacyButton->Click.Subscribe(this, [] {
        const std::string address = DataService::Current().GetSettings().GetString("Privacy").value_or("");
        if (!address.empty())
            AddressPopup::Open(address, address);
    });
}

void OtherPopup::ShowCommonPopup(std::string title, std::string description, ExpressionType expression,
                                 std::optional<std::string> okText, Action callback) {
    const auto dialog = PopupService::GetDialoguePopup(std::move(title), std::move(description));
    dialog->Initialize(expression, okText.value_or(GetOK()), [dialog, callback] {
        dialog->Hide(true);
        callback ? callback() : Application::Quit();
    });
    dialog->Show();
}

void OtherPopup::ResetButton_Click() {
    const auto dialog = PopupService::GetDialoguePopup(GetPopupResetTitle(), GetPopupResetDescription());
    const auto confirm = [this, dialog] {
        dialog->Hide(true);
        ResetAccount();
    };
    dialog->Initialize(ExpressionType::Shocked, GetYes(), WhileAlive(this, confirm), GetNo(),
                       [dialog] { dialog->Hide(true); });
    dialog->Show();
}

// OnReset is called before the answer is known, so it also runs for resets that then fail. In the
// answer, a null pointer means success.
void OtherPopup::ResetAccount() {
    Loading::Show();
    TimerController::Pause(true);
    AnalyticsTracker::Current().OnReset();
    DataService::Current().Reset(WhileAlive(this, [this](const Errors* errors) {
        Loading::Hide();
        errors ? ResetFailed(*errors) : ResetDevice();
    }));
}

void OtherPopup::ResetFailed(const Errors& errors) {
    TimerController::Pause(false);
    // An ErrorCode of 7 gives "Code: 7", which is passed both at the end of the description and as
    // an argument of its own.
    const std::string code = fmt::format("Code: {}", errors.ErrorCode);
    PopupService::ShowSupportPopup(GetText(UI_TEXT, "Popup/Reset/Failed/Title"),
                                   GetText(UI_TEXT, "Popup/Reset/Failed/Description") + ' ' + code, code,
                                   ExpressionType::Shocked, {}, [] {});
}

void OtherPopup::ResetDevice() {
    // A save that was put off would otherwise land in the emptied store.
    Preferences::FlushPendingSaves();

    // The managers, the board selection and the map are reset before the store is emptied and
    // PlayerData is reset, so that they do not go on holding the old records. There may be no
    // current game mode, hence the check.
    ObstacleManager::Reset();
    if (const Ref<GameMode> mode = GameMode::Current())
        mode->GetBoardSelectorManager().UnregisterItems();
    CallIfSet(_wiring.ResetMap);
    ItemManager::Reset();
    MatchExecuterManager::Reset();
    Preferences::DeleteAll();
    // The game goes on until the player quits, and would otherwise store the records that it still holds.
    Preferences::Seal();
    // Comes after Seal, so anything written in the course of it stays out of the emptied store.
    PlayerData::Reset();
    TimerController::Pause(false);
    CacheSystem::Reset();
    AnalyticsTracker::Reset();
    // No callback is given, so the dialog's one button quits the game.
    ShowCommonPopup(GetText(UI_TEXT, "Required"), GetText(UI_TEXT, "Popup/Required/Description"),
                    ExpressionType::Happy);
}

} // namespace Korvel::Merge
