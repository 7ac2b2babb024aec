/*
 * Splits the display in two: Initialize sets the texts, which stay the same for a message, and
 * UpdateVisual sets what a claim changes. Initialize has to run before the popup is shown, because
 * showing calls UpdateVisual, which reads `_data` unchecked.
 */
#include "ui/player/inbox/InboxItemDetailsPopup.h"

#include "data/inbox/MessageData.h"
#include "engine/ui/Text.h"
#include "ui/player/inbox/InboxItem.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/texts/ForeignText.h"

namespace Korvel::Merge {

void InboxItemDetailsPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.CollectButton->Click.Subscribe(this, &InboxItemDetailsPopup::OnCollectButtonClick);
}

void InboxItemDetailsPopup::Initialize(std::shared_ptr<MessageData> message) {
    _data = std::move(message);
    ForeignText::ShowLine(_wiring.HeaderText, _data->Title);
    ForeignText::ShowParagraph(_wiring.DescriptionText, _data->Body, _wiring.LongestDescription);
}

void InboxItemDetailsPopup::UpdateVisual() {
    const bool hasRewards = !_data->Rewards.empty();
    ShowMessageRewards(_wiring.Rewards, *_data);
    _wiring.Rewards->GetNode().Parent()->SetActive(hasRewards);
    _wiring.CollectButton->SetInteractable(_data->IsAllowed() && !_data->IsClaimed());
    // A message without rewards keeps its button until it is claimed; one with rewards keeps it
    // afterwards too, but disabled by the line above.
    _wiring.CollectButton->GetNode().Parent()->SetActive(hasRewards || !_data->IsClaimed());
}

} // namespace Korvel::Merge
