#pragma once

#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class BaseOfferData;
class GridLayoutCellScaler;
class PurchaseButton;
class RewardsContainer;
class UIButton;

/// The content of the offer popup, in the look of one offer.
class BaseOfferPopupItem : public BaseComponent {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<PurchaseButton> BuyButton;
        Ref<Node> Discount;
        Ref<Text> DiscountText;
        Ref<Text> TimerText;
        Ref<Merge::RewardsContainer> RewardsContainer;
        Ref<GridLayoutCellScaler> Scaler;
    };

    Event<BaseOfferPopupItem&> CloseButtonClick;

    void Initialize(const BaseOfferData& offerData);
    void UpdateTime(float seconds);
    void AdjustRewards();
    Ref<UIButton> CloseButton() const { return _wiring.CloseButton; }

protected:
    explicit BaseOfferPopupItem(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreated() override;

    Wiring _wiring;
};

/// An offer under a picture of its goods.
class OfferPopupItem : public BaseOfferPopupItem {
public:
    explicit OfferPopupItem(Wiring wiring) : BaseOfferPopupItem(std::move(wiring)) {}
};

/// An offer that the cat presents.
class SootwickOfferPopupItem : public BaseOfferPopupItem {
public:
    explicit SootwickOfferPopupItem(Wiring wiring) : BaseOfferPopupItem(std::move(wiring)) {}
};

} // namespace Korvel::Merge
