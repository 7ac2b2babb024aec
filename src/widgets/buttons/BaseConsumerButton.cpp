/*
 * Binds a price to the button and pays it on a click, passing the outcome on as Executed or
 * NonExecuted. Initialize must come before the first click that is to pay; it also moves the
 * amount subscription to the new price. Whatever Pay throws is logged and reported in
 * OnButtonClick and goes no further.
 */
#include "widgets/buttons/BaseConsumerButton.h"

#include "data/catalogues/ConsumerVisuals.h"
#include "data/network/TelemetryEventWriter.h"
#include "data/prices/Consumer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/serialization/EnumName.h"
#include "framework/utilities/TypeName.h"
#include "widgets/popups/IPopup.h"

namespace Korvel::Merge {

// The price must not be null, since it is read as soon as it is bound.
void BaseConsumerButton::Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate) {
    _locate = std::move(locate);
    // The old price may live on with other owners, and would go on calling this button after the
    // change.
    if (_consumer)
        _consumer->AmountChanged.Unsubscribe(this);
    _consumer = std::move(consumer);
    if (_background)
        _background->SetSprite(ConsumerVisualDataManager::GetData(EnumName(_consumer->Type())).Background);
    _consumer->AmountChanged.Subscribe(this, &BaseConsumerButton::Consumer_AmountChanged);
    _name = _consumer->Name();
    _amount = std::to_string(_consumer->Amount());
}

void BaseConsumerButton::OnButtonClick() {
    // After a payment at 10.0 a tap at 10.2 is dropped before it sounds or raises Click, and one
    // at 10.4 goes through. Unscaled time keeps the interval the same when the game is slowed or
    // paused.
    if (_paidAt && Time::Unscaled() - *_paidAt < DoubleTapSeconds)
        return;
    UIButton::OnButtonClick();
    // A Click listener may have destroyed the button, so no member may be touched before this
    // check.
    if (!IsAlive())
        return;
    try {
        Pay();
    } catch (...) {
        Log::CurrentException("paying at " + _locate);
        ReportFailure();
    }
}

void BaseConsumerButton::Pay() {
    // A listener may bind another price while this one is still at work.
    const auto consumer = _consumer;
    if (!consumer)
        throw std::logic_error("The button has no price");

    // Stamped before Execute, because a refusal that arrives during the call clears it again;
    // stamping afterwards would block the next try.
    _paidAt = Time::Unscaled();
    consumer->Execute(WhileAlive(this, [this](bool result) { Executed.Raise(*this, result); }),
                      WhileAlive(this, [this, price = Ref<Merge::Consumer>(consumer)] {
                          // A refused payment is no double tap, so the player may try again at
                          // once. The popup comes from the captured price, as a NonExecuted
                          // listener may bind another.
                          _paidAt.reset();
                          NonExecuted.Raise(*this);
                          if (const auto popup = price ? price->GetPopup().As<IPopup>() : nullptr)
                              popup->ChangeVisibility(true);
                      }));
}

// With no price bound, Pay throws and the report carries the name "free", an empty amount and
// IsConsumer false.
void BaseConsumerButton::ReportFailure() const {
    std::string fullName = FullTypeName(typeid(*this));
    std::erase(fullName, '.');
    TelemetryEventWriter::Write("custom_consumerbutton_exception", JsonMap{{"FullName", fullName},
                                                                           {"Name", _name},
                                                                           {"Amount", _amount},
                                                                           {"IsConsumer", IsInitialized()},
                                                                           {"Locate", _locate}});
}

// The text is renewed before the hook runs, since an override may build its caption from Amount().
void BaseConsumerButton::Consumer_AmountChanged(int amount) {
    _amount = std::to_string(_consumer->Amount());
    OnConsumerAmountChanged(amount);
}

} // namespace Korvel::Merge
