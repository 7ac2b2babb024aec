#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Korvel::Merge {

/// A modal window. Subscribe before showing it: ShowStarted is raised inside Show. Asking for the state that it is
/// already in raises the events again.
class IPopup {
public:
    virtual ~IPopup() = default;

    Event<IPopup&> CloseButtonClick;
    Event<IPopup&> HideStarted;
    Event<IPopup&> HideCompleted;
    Event<IPopup&> ShowStarted;
    Event<IPopup&> ShowCompleted;

    virtual bool Visible() const = 0;
    virtual void Show(bool immediately = false) = 0;
    virtual void Hide(bool immediately = false) = 0;
    virtual std::string GetName() const = 0;
    virtual void ChangeVisibility(bool visible, bool immediately = false) = 0;
};

/// A popup with nothing to see, which completes every change at once.
class DummyPopup final : public IPopup, public Object {
public:
    bool Visible() const override { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void Show(bool immediately = false) override { ChangeVisibility(true, immediately); }
    void Hide(bool immediately = false) override { ChangeVisibility(false, immediately); }
    std::string GetName() const override { return {}; }

    void ChangeVisibility(bool visible, bool = false) override {
        _visible = visible;
        (visible ? ShowStarted : HideStarted).Raise(*this);
        (visible ? ShowCompleted : HideCompleted).Raise(*this);
    }

private:
    bool _visible = false;
};

} // namespace Korvel::Merge
