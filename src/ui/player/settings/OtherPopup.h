#pragma once

#include <optional>

#include "data/customers/ExpressionType.h"
#include "engine/core/Callback.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

struct Errors;

/// Leads to the privacy policy, and to the reset of the whole game.
class OtherPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> PrivacyButton;
        Ref<UIButton> ResetButton;
        /// Makes the map let go of the player's records.
        Action ResetMap;
    };

    explicit OtherPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    /// A dialog with one button, which without a callback quits the game.
    static void ShowCommonPopup(std::string title, std::string description, ExpressionType expression,
                                std::optional<std::string> okText = {}, Action callback = {});

private:
    void OnCreated() override;
    void ResetButton_Click();
    void ResetAccount();
    void ResetFailed(const Errors& errors);
    void ResetDevice();

    Wiring _wiring;
};

} // namespace Korvel::Merge
