/*
 * Writes a section's remaining time into its optional countdown text, and hides a card before
 * asking for its destruction.
 */
#include "meta/shop/ShopSection.h"

#include "framework/time/TimerController.h"

namespace Korvel::Merge {

void ShopSection::UpdateTime(float seconds) {
    if (_frame.Timer)
        _frame.Timer->SetText(TimerController::GetRemainingTime(seconds));
}

void ShopSection::RemoveCard(Ref<BaseComponent> card) {
    if (!card)
        return;
    card->GetNode().SetActive(false);
    card->Destruct();
}

} // namespace Korvel::Merge
