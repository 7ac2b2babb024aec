#pragma once

#include "framework/core/BaseComponent.h"
#include "framework/transitions/ITransition.h"

namespace Korvel {

namespace Engine {
class ShowHide;
}

/// The transition of a screen that an animated element shows and hides. It takes that element's events over.
class TransitionComponent : public BaseComponent, public ITransition {
public:
    explicit TransitionComponent(Ref<ShowHide> element) : _element(element) {}

    bool Visible() const override;
    void ChangeVisibility(bool visible, bool immediately = false, Action started = {}, Action completed = {}) override;
    void Destruct() override;

private:
    void DropHandlers();

    Ref<ShowHide> _element;
};

} // namespace Korvel
