#pragma once

#include "meta/offers/OfferPopupItem.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

/// Presents one offer, and goes by its name.
class OfferPopup : public BasePopup {
public:
    explicit OfferPopup(Ref<Node> parent) : _parent(parent) {}

    /// Replaces the content with a new one from the template of that name.
    void Initialize(const std::string& itemTemplate, const BaseOfferData& offerData);
    void UpdateTime(float seconds);

    Ref<BaseOfferPopupItem> PopupItem() const { return _item; }
    std::string GetName() const override { return _item ? _offerName : BasePopup::GetName(); }
    Ref<UIButton> CloseButton() const override { return _item ? _item->CloseButton() : nullptr; }

private:
    void OnShow() override;
    void RemoveItem();
    void Item_CloseButtonClick();

    Ref<Node> _parent;
    Ref<BaseOfferPopupItem> _item;
    std::string _offerName;
};

} // namespace Korvel::Merge
