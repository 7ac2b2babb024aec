/*
 * Scrolls the shop to a chosen section and handles the popup's opening and closing. Focus measures
 * the laid-out content, turns the section's place into a normalized scroll position and tweens to
 * it. OnShow starts at the top with the close button disabled, and OnPopupShowCompleted enables it
 * again.
 */
#include "meta/shop/ShopPopup.h"

#include "data/analytics/AnalyticsTracker.h"
#include "engine/ui/Layout.h"
#include "framework/audio/AudioService.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void ShopPopup::Focus(ShopPopupItem type, float duration, Action callback) {
    const auto item = _wiring.Items.find(type);
    // A section that is not wired scrolls nowhere, but the callback still runs, so a caller
    // waiting for it goes on.
    if (item == _wiring.Items.end()) {
        CallIfSet(callback);
        return;
    }
    RemoveTweener();
    // The sizes and positions read below are only right once the layout is up to date.
    Layout::Rebuild(GetNode());

    const Ref<ScrollView> view = _wiring.ScrollRect;
    const Node& section = item->second;
    const float travel = view->Content().Size().Y - view->Viewport().Size().Y;
    const float depth = view->Content().LocalRect().Max.Y - section.LocalPosition().Y - section.LocalRect().Max.Y;
    // 1 is the top and 0 the bottom. With 2000 of travel, a section 500 down gives 0.75, and one
    // 2500 down is capped at 0. Content that fits the viewport has no travel to divide by and
    // stays at 1.
    const float position = travel > 0 ? 1 - std::min(std::abs(depth / travel), 1.0f) : 1;

    // Leftover scrolling would work against the tween.
    view->StopMovement();
    _tweener = Tween::Value(*view, view->NormalizedPosition().Y, position, duration, [view](float value) {
                   view->SetVerticalPosition(value);
               }).OnComplete(this, [callback = std::move(callback)] { CallIfSet(callback); });
}

void ShopPopup::FocusDiamonds(float duration, Action completed) {
    Focus(ShopPopupItem::Diamonds, duration, std::move(completed));
}

void ShopPopup::FocusFlashSales(float duration, Action completed) {
    Focus(ShopPopupItem::FlashSales, duration, std::move(completed));
}

void ShopPopup::OnShow() {
    // The cards may have been rebuilt while the popup was away, and the top is wherever they now put it.
    Layout::Rebuild(GetNode());
    ScrollToTop();
    CloseButton()->SetEnabled(false);
    AnalyticsTracker::Current().OnStoreOpenned();
    AudioService::Current().PlayOneShot("Shop");
}

void ShopPopup::OnPopupShowCompleted() {
    CloseButton()->SetEnabled(true);
    BasePopup::OnPopupShowCompleted();
}

void ShopPopup::OnCloseButtonClick() {
    Hide();
    BasePopup::OnCloseButtonClick();
}

void ShopPopup::ScrollToTop() {
    _wiring.ScrollRect->StopMovement();
    _wiring.ScrollRect->SetVerticalPosition(1);
}

} // namespace Korvel::Merge
