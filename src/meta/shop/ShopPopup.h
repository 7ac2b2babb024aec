#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"
#include "ui/screens/IShopPopup.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

/// The scrolling window that holds the shop's sections.
class ShopPopup : public BasePopup, public IShopPopup {
public:
    enum class ShopPopupItem { Diamonds, FlashSales, DailySpecials, Bundles, Boosters, Specials };

    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<ScrollView> ScrollRect;
        /// Children of the scrolled content.
        std::map<ShopPopupItem, Ref<Node>> Items;
    };

    explicit ShopPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    /// Scrolls a section to the top of the view. A later call stops this one, which then never calls back.
    void Focus(ShopPopupItem type, float duration, Action callback = {});
    void Focus(ShopPopupItem type, Action callback = {}) { Focus(type, 0.2f, std::move(callback)); }
    void FocusDiamonds(float duration, Action completed) override;
    void FocusFlashSales(float duration, Action completed) override;
    void RemoveTweener() { std::exchange(_tweener, {}).Kill(); }

    void SetEnabledScroll(bool enabled) { _wiring.ScrollRect->SetVertical(enabled); }

private:
    void OnShow() override;
    void OnPopupShowCompleted() override;
    void OnCloseButtonClick() override;
    void OnHide() override { ScrollToTop(); }
    void ScrollToTop();

    Wiring _wiring;
    Tween _tweener;
};

} // namespace Korvel::Merge
