#pragma once

#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

class BaseOfferData;

/// The home screen's button of one offer, with its countdown and its discount.
class OfferButton : public UIButton {
public:
    struct Wiring {
        Ref<Text> Timer;
        /// These two are optional.
        Ref<Node> Discount;
        Ref<Text> DiscountText;
    };

    explicit OfferButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(std::shared_ptr<BaseOfferData> data);
    const std::shared_ptr<BaseOfferData>& GetData() const { return _data; }
    void UpdateTime(float seconds);

private:
    void PrepareDiscount(const std::string& productId);

    Wiring _wiring;
    std::shared_ptr<BaseOfferData> _data;
};

} // namespace Korvel::Merge
