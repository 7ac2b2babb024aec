/*
 * Turns a tap on a star into a rate from 1 up and relights the row, raising Rated for a tap and
 * Reseted for a return to 0.
 */
#include "ui/player/rating/Rating.h"

namespace Korvel::Merge {

void RatingItem::SetSelected(bool selected) {
    _selected = selected;
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(selected);
}

void RatingItem::OnButtonClick() {
    UIButton::OnButtonClick();
    Selected.Raise(*this);
}

void Rating::OnCreated() {
    for (int index = 0; index < std::ssize(_items); ++index)
        _items[index]->Selected.Subscribe(this, [this, index] { RateApplication(index + 1); });
}

void Rating::RateApplication(int rate) {
    _rate = rate;
    if (rate > 0)
        Rated.Raise(*this, rate);
    // Rated handlers have run by now, so they see the new rate but the old stars. At rate 3,
    // indexes 0 to 2 light up.
    for (int index = 0; index < std::ssize(_items); ++index)
        _items[index]->SetSelected(index < rate);
}

void Rating::Reset() {
    RateApplication(0);
    Reseted.Raise(*this);
}

} // namespace Korvel::Merge
