#pragma once

#include <string>

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// The support mail and the privacy policy go to other programs, which a desktop may lack. Then this popup shows the
/// address, for the player to copy and take there themselves.
class AddressPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<Text> Description;
        /// In the copy button.
        Ref<Text> Address;
    };

    explicit AddressPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(wiring) {}

    /// Hands a mail or web address to the desktop, and if that fails shows `shown`, which is what the player needs of
    /// it: for a mail, the address to write to.
    static void Open(const std::string& address, const std::string& shown);

private:
    Wiring _wiring;
};

} // namespace Korvel::Merge
