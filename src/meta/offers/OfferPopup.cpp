/*
 * Fills one popup with an offer's item, made from a template under the popup's parent, and passes
 * time updates, the layout call and the close click between the two.
 */
#include "meta/offers/OfferPopup.h"

#include "data/offers/BaseOfferData.h"
#include "engine/scene/Templates.h"

namespace Korvel::Merge {

void OfferPopup::Initialize(const std::string& itemTemplate, const BaseOfferData& offerData) {
    _offerName = offerData.GetOfferName();
    RemoveItem();
    _item = Templates::Instantiate<BaseOfferPopupItem>(itemTemplate, _parent);
    _item->Initialize(offerData);
    _item->CloseButtonClick.Subscribe(this, &OfferPopup::Item_CloseButtonClick);
}

void OfferPopup::UpdateTime(float seconds) {
    if (_item)
        _item->UpdateTime(seconds);
}

void OfferPopup::OnShow() {
    if (_item)
        _item->AdjustRewards();
}

void OfferPopup::RemoveItem() {
    // With the reference gone, CloseButton gives null and GetName falls back to the base name.
    _item = nullptr;
    for (const Ref<Node>& child : _parent->Children())
        child->DestroyNow();
}

void OfferPopup::Item_CloseButtonClick() {
    OnCloseButtonClick();
    // Cleared after OnCloseButtonClick, which can still read the offer's name.
    _offerName.clear();
    Hide(true);
}

} // namespace Korvel::Merge
