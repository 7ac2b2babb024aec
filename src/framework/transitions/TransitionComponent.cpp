/*
 * Turns the show and hide events of an animated element into the reports of ITransition. Each
 * request replaces the handlers of the one before it, so only the latest can still report.
 */
#include "framework/transitions/TransitionComponent.h"

#include "engine/animation/ShowHide.h"

namespace Korvel {

bool TransitionComponent::Visible() const {
    return _element->IsVisible();
}

void TransitionComponent::ChangeVisibility(bool visible, bool immediately, Action started, Action completed) {
    DropHandlers();
    Event<>& start = visible ? _element->ShowStarted : _element->HideStarted;
    Event<>& completion = visible ? _element->ShowCompleted : _element->HideCompleted;
    // Subscribed before the element is told to change, so that events raised within that call are
    // reported too.
    start.Subscribe(this, [this, visible, started] { ReportStart(visible, started); });
    completion.Subscribe(this, [this, visible, completed] { ReportCompletion(visible, completed); });
    _element->ChangeVisibility(visible, immediately);
}

// The handlers capture this component, so they must go before it does.
void TransitionComponent::Destruct() {
    DropHandlers();
    BaseComponent::Destruct();
}

void TransitionComponent::DropHandlers() {
    _element->ShowStarted.Clear();
    _element->ShowCompleted.Clear();
    _element->HideStarted.Clear();
    _element->HideCompleted.Clear();
}

} // namespace Korvel
