#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Korvel {

/// The way in which one screen appears and disappears.
class ITransition {
public:
    virtual ~ITransition() = default;

    Event<ITransition&> ShowStarted;
    Event<ITransition&> ShowCompleted;
    Event<ITransition&> HideStarted;
    Event<ITransition&> HideCompleted;

    virtual bool Visible() const = 0;
    /// Each callback follows its event. What an earlier request has not reported yet is never reported.
    virtual void ChangeVisibility(bool visible, bool immediately = false, Action started = {},
                                  Action completed = {}) = 0;

protected:
    virtual void OnShowStarted() { ShowStarted.Raise(*this); }
    virtual void OnHideStarted() { HideStarted.Raise(*this); }
    virtual void OnShowCompleted() { ShowCompleted.Raise(*this); }
    virtual void OnHideCompleted() { HideCompleted.Raise(*this); }

    void ReportStart(bool visible, const Action& callback) {
        visible ? OnShowStarted() : OnHideStarted();
        CallIfSet(callback);
    }
    void ReportCompletion(bool visible, const Action& callback) {
        visible ? OnShowCompleted() : OnHideCompleted();
        CallIfSet(callback);
    }
};

/// Stands in for a screen that the scene does not have. It completes at once and is never visible.
class DummyTransition final : public ITransition, public Object {
public:
    bool Visible() const override { return false; }
    void ChangeVisibility(bool visible, bool, Action started, Action completed) override {
        ReportStart(visible, started);
        ReportCompletion(visible, completed);
    }
};

} // namespace Korvel
