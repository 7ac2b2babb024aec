#pragma once

#include "engine/core/Callback.h"

namespace Korvel::Merge {

/// The shop's popup, as the shortcuts that lead to it know it. PopupService finds it by this interface.
class IShopPopup {
public:
    virtual ~IShopPopup() = default;

    /// These scroll a section into view. The callback may be empty.
    virtual void FocusDiamonds(float duration, Action completed) = 0;
    virtual void FocusFlashSales(float duration, Action completed) = 0;
};

} // namespace Korvel::Merge
