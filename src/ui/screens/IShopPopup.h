#pragma once

#include "engine/core/Callback.h"

namespace Korvel::Merge {

/// The shop's popup, as the shortcuts that lead to it know it. PopupService finds it by this interface.
class IShopPopup {
public:
    virtual ~IShopPopup() = default;

    /// Scrolls the diamonds into view.
    virtual void FocusDiamonds(float duration, Action completed) = 0;
};

} // namespace Korvel::Merge
