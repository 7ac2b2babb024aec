#pragma once

#include "framework/serialization/OrderedMap.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class SwitchButton;

/// Stores the player's choice of language, which the next start applies.
class LanguagePopup : public BasePopup {
public:
    /// By language code.
    using Buttons = OrderedMap<std::string, Ref<SwitchButton>>;

    LanguagePopup(Ref<UIButton> closeButton, Buttons buttons) : BasePopup(closeButton), _buttons(std::move(buttons)) {}

private:
    void OnCreated() override;
    void OnShow() override;
    void OnWarm() override { OnShow(); }
    void Select(Ref<SwitchButton> button);

    Buttons _buttons;
    Ref<SwitchButton> _selectedButton;
};

} // namespace Korvel::Merge
