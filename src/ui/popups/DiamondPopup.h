#pragma once

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// Says how many diamonds the player is short of, and leads to the shop.
class DiamondPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> OpenButton;
        Ref<Text> DiamondText;
    };

    explicit DiamondPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    void SetMissingAmount(int amount);

private:
    void OnCreated() override;
    void OpenButton_Click();

    Wiring _wiring;
};

} // namespace Korvel::Merge
