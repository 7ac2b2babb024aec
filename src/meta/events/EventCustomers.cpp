/*
 * Moves an event's host in and out, switches the done bubble and passes button clicks on as
 * events. UpdateVisual or another caller asks for the bubble through ChangeVisibility, and a
 * routine carries out the request one frame later. OnDone hides the bubble at once and then raises
 * Done. The VIP variant puts the guest's own order in between and goes on to the base handler only
 * when that order is ready.
 */
#include "meta/events/EventCustomers.h"

#include <fmt/format.h>

#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/events/GameEventPeriod.h"
#include "engine/animation/ShowHide.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioService.h"
#include "framework/audio/AudioType.h"
#include "framework/serialization/EnumName.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

// The position at construction becomes the reference for both slides, so the visual has to be in
// its resting place by then.
BaseEventCustomer::BaseEventCustomer(Wiring wiring)
    : _wiring(std::move(wiring)), _firstPosition(_wiring.Visual->AnchoredPosition()) {}

void BaseEventCustomer::Initialize(const std::string&, const GameEventPeriod& period) {
    if (_wiring.DoneButton)
        _wiring.DoneButton->Click.Subscribe(this, &BaseEventCustomer::OnDone);
    if (_wiring.InfoButton)
        _wiring.InfoButton->Click.Subscribe(this, &BaseEventCustomer::OnInfoButtonClick);
    UpdateState(period);
}

void BaseEventCustomer::UpdateState(const GameEventPeriod& period) {
    if (_wiring.TimerText)
        _wiring.TimerText->SetText(period.GetCooldownToEndTime());
}

void BaseEventCustomer::Show(bool immediately, Action completed) {
    // Nothing is moved in this case, and the callback runs before Show returns.
    if (immediately)
        return CallIfSet(completed);
    CustomerSlide::In(_wiring.Visual, _firstPosition, std::move(completed));
}

void BaseEventCustomer::Hide(Action completed) {
    CustomerSlide::Out(_wiring.Visual, _firstPosition, std::move(completed));
}

void BaseEventCustomer::ChangeVisibility(bool visible) {
    _isBubbleVisible = visible;
    // Stopping the earlier routine leaves one pending request: show and then hide within a frame
    // ends in a single hide, with no sound.
    _change.Stop();
    _change = StartRoutine(ChangeVisibilityNextFrame());
}

Routine BaseEventCustomer::ChangeVisibilityNextFrame() {
    co_await Wait::NextFrame();
    // The flag is read after the wait, so if OnDone cleared it in the meantime the bubble stays
    // hidden.
    _wiring.Bubble->ChangeVisibility(_isBubbleVisible);
    if (_isBubbleVisible)
        AudioService::Current().PlayOneShot(EnumName(AudioType::GO));
    SetAnimation(_isBubbleVisible ? ExpressionType::Happy : ExpressionType::Idle);
}

void BaseEventCustomer::SetAnimation(ExpressionType expression) {
    if (const Ref<Character> character = GetCharacter())
        character->SetAnimation(EnumName(expression));
}

void BaseEventCustomer::OnDone() {
    // Cleared before Done is raised, so that a handler which calls UpdateVisual with a score that
    // is full again gets the bubble asked for anew.
    _isBubbleVisible = false;
    _wiring.Bubble->Hide();
    SetAnimation(ExpressionType::Idle);
    Done.Raise(*this);
}

void EventCustomer::Initialize(const std::string& id, const GameEventPeriod& period) {
    // An id without visual data leaves the icon as it was.
    if (const auto visual = ItemVisualDataManager::GetItemData(id, 0))
        _icon->SetSprite(visual->Sprite);
    BaseEventCustomer::Initialize(id, period);
}

void EventCustomer::UpdateVisual(int score, int max) {
    _score = score;
    _max = max;
    UpdateScoreText();
    // Compared with what was last asked for, so repeated updates do not restart the routine or the
    // sound. Going from 5/10 to 10/10 asks for the bubble, another 10/10 does nothing, and 0/10
    // hides it.
    if (const bool isFull = score == max; isFull != IsBubbleVisible())
        ChangeVisibility(isFull);
}

void EventCustomer::UpdateScoreText() {
    _scoreText->SetText(fmt::format("{}/{}", _score, _max));
}

Ref<Character> VIPEventCustomer::GetCharacter() const {
    return _default->Character();
}

void VIPEventCustomer::InitializeCustomer(const CustomerData& data) {
    _default->Initialize(CustomerTaskManager::GetCustomerVisualData(data.Name));
}

void VIPEventCustomer::OnDone() {
    // A click on an order that is not ready or already completed changes nothing, not even the
    // bubble.
    if (!_default->IsTaskReady() || _default->IsCompleted())
        return;
    _default->SetCompleted(true);
    _default->CollectFromBoard();
    BaseEventCustomer::OnDone();
}

} // namespace Korvel::Merge
