#pragma once

#include "engine/animation/Tween.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

class Skippable;

/// Ends the running Skippable. The first tap only reveals what it does, so that the story is not skipped by accident.
class SkipButton : public BaseUIComponent {
public:
    Event<> Click;

    explicit SkipButton(Ref<Node> textContainer) : _textContainer(textContainer) {}

    void SetSkippable(Ref<Skippable> skippable) { _skippable = skippable; }
    void Reset();

private:
    void OnCreated() override;
    void Button_Clicked();
    void Reveal();

    Ref<Node> _textContainer;
    Ref<Skippable> _skippable;
    Tween _sequence;
    bool _isClicked = false;
    bool _sequenceCompleted = false;
};

} // namespace Korvel::Merge
