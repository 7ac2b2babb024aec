/*
 * Turns a star rating into a character sprite, a submit button state and, if the rating is high
 * enough, a visit to the store page. Both of Rating's events lead to ShowRate, so a tap and the
 * reset on each show redraw the same way. Submitting tries the page first and then raises
 * Submited, whatever the rating.
 */
#include "ui/player/rating/RateUsPopup.h"

#include "data/config/DataService.h"
#include "data/rules/FeatureRules.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "framework/utilities/StringExtensions.h"
#include "ui/player/rating/Rating.h"

namespace Korvel::Merge {

void RateUsPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.Rating->Rated.Subscribe(this, &RateUsPopup::ShowRate);
    _wiring.Rating->Reseted.Subscribe(this, &RateUsPopup::ShowRate);
    _wiring.SubmitButton->Click.Subscribe(this, [this] {
        AcceptRating();
        Submited.Raise(*this);
    });
    ShowRate();
}

void RateUsPopup::OnShow() {
    _wiring.Rating->Reset();
}

int RateUsPopup::Rate() const {
    return _wiring.Rating->Rate();
}

void RateUsPopup::ShowRate() {
    // Zero stars has a look too, so five stars need six sprites; at() throws if one is missing.
    _wiring.Character->SetSprite(_wiring.Sprites.at(Rate()));
    _wiring.SubmitButton->SetInteractable(Rate() > 0);
}

void RateUsPopup::AcceptRating() const {
    const std::string link = GetLink();
    if (Rate() >= RateUsRule::GetMinRate() && !link.empty())
        Device::OpenAddress(link);
}

std::string RateUsPopup::GetLink() {
    // Missing settings or a blank address end up as an empty string, which AcceptRating takes as
    // nothing to open.
    const JsonData addresses = DataService::Current().GetSettings().GetData("StoreURLs").value_or(JsonData());
    return StringExtensions::Trim(addresses.GetString("Android").value_or(""));
}

} // namespace Korvel::Merge
