/*
 * Draws one message as a row and passes clicks on with the message it holds. Initialize must come
 * before the two update methods, which read `_data` unchecked, and it may be called again to give
 * the row another message. ShowMessageRewards is shared with the details popup.
 */
#include "ui/player/inbox/InboxItem.h"

#include "data/inbox/MessageData.h"
#include "data/rewards/RewardPrefabs.h"
#include "engine/ui/Text.h"
#include "framework/components/ImageViewer.h"
#include "framework/time/TimerController.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/texts/ForeignText.h"

namespace Korvel::Merge {

void ShowMessageRewards(RewardsContainer& container, const MessageData& message) {
    // A container may still hold the views of an earlier call, which would otherwise add up.
    container.Clear();
    container.Add<EnumToInboxRewardAttribute>(message.Rewards);
    for (const auto& view : container.Rewards()) {
        if (const auto mark = view->GetNode().Get<ImageViewer>())
            mark->IsShow(message.IsClaimed());
    }
}

void InboxItem::OnCreated() {
    // `_data` is read at the time of the click, so a reused row reports its present message.
    GetNode().Get<UIButton>()->Click.Subscribe(this, [this] { Click.Raise(*this, _data); });
}

void InboxItem::Initialize(std::shared_ptr<MessageData> message) {
    _data = std::move(message);
    ForeignText::ShowLine(_wiring.HeaderText, _data->Title);
    UpdateTime();
    UpdateVisual();
}

void InboxItem::UpdateVisual() {
    ShowMessageRewards(_wiring.Rewards, *_data);
    // Repeated at each update, since the reward views have just been filled in anew.
    for (const auto& view : _wiring.Rewards->Rewards())
        view->IsTextShow(false);
    _wiring.Rewards->GetNode().SetActive(!_wiring.Rewards->Rewards().empty());
    _wiring.Dark->SetActive(_data->IsRead());
    _wiring.IconRead->SetActive(_data->IsRead());
    _wiring.Icon->SetActive(!_data->IsRead());
}

void InboxItem::UpdateTime() {
    _wiring.ExpiresText->SetText(TimerController::GetRemainingTime(_data->SecondsLeft()));
}

} // namespace Korvel::Merge
