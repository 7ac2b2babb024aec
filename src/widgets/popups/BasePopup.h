#pragma once

#include "framework/core/BaseUIComponent.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/IPopup.h"

namespace Korvel::Engine {
class ShowHide;
}

namespace Korvel::Merge {

/// The base of the game's popups, over the ShowHide that is already on its node. PopupService finds it by its class.
/// While another popup or a panel of its own lies over it, its close cross stays out of sight, so that only the top one
/// shows a cross.
class BasePopup : public BaseUIComponent, public IPopup {
public:
    explicit BasePopup(Ref<UIButton> closeButton = nullptr) : _closeButton(closeButton) {}

    bool Visible() const override;
    void Show(bool immediately = false) override;
    void Hide(bool immediately = false) override { ChangeVisibility(false, immediately); }
    /// The name of its node.
    std::string GetName() const override;
    void ChangeVisibility(bool visible, bool immediately = false) override;

    /// The one that shows now, for a popup whose content brings its own.
    virtual Ref<UIButton> CloseButton() const { return _closeButton; }

    /// For a popup that a button of the home screen or its pages opens: what it shows at rest is rasterised while the
    /// screen is still, before the player first opens it (ShowHide::WarmAhead).
    void WarmAhead();

protected:
    /// An override of any of these six also calls it.
    void OnCreated() override;
    /// Only raises the event: hiding is up to whoever listens.
    virtual void OnCloseButtonClick() { CloseButtonClick.Raise(*this); }
    virtual void OnPopupShowStarted();
    virtual void OnPopupShowCompleted() { ShowCompleted.Raise(*this); }
    virtual void OnPopupHideStarted();
    virtual void OnPopupHideCompleted() { HideCompleted.Raise(*this); }

    /// Where a popup fills or resets its content, just before ShowStarted and HideStarted.
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Fills in, while hidden, what OnShow would, for a popup that warms ahead, so that that is rasterised unseen too.
    /// Nothing that OnShow does not set again, since the player may open it much later, or never.
    virtual void OnWarm() {}

    /// For a panel of the popup's own that lies over it, as a help panel does, which covers it as a popup would.
    void SetPanelOver(bool isPanelOver);
    /// When it comes to be covered, or uncovered again; one with more buttons on its frame than the cross hides them.
    virtual void OnCovered(bool) {}

private:
    /// A cross dimmed under the popup on top would read as a second way of closing that one.
    void ShowCloseButtonOnTop();

    Ref<UIButton> _closeButton;
    Ref<ShowHide> _popup;
    bool _isCovered = false;
    bool _isPanelOver = false;
};

} // namespace Korvel::Merge
