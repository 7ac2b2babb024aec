/*
 * Redraws a localized caption on a repeating timer, followed by none to three visible dots. The
 * text is looked up again on every redraw.
 */
#include "widgets/counters/DotAnimation.h"

#include "engine/core/TimedCall.h"
#include "engine/ui/Text.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr int DotCount = 3;

} // namespace

void DotAnimation::OnStart() {
    BaseUIComponent::OnStart();
    TimedCall::Every(*this, _wiring.Interval, [this] { UpdateTime(); });
}

void DotAnimation::UpdateTime() {
    // Runs 0, 1, 2, 3 and then back to 0, as (3 + 1) % 4 is 0.
    _count = (_count + 1) % (DotCount + 1);
    ShowCaption();
}

void DotAnimation::ShowCaption() {
    std::string caption = Localization::GetText(Localization::UI_TEXT, _wiring.Key);
    // Japanese trails off with its own ellipsis rather than with full stops.
    const std::string dot = Localization::GetWaitingDot();
    // Dots from _count on are written in a fully transparent colour, so they still take up their
    // width.
    for (int index = 0; index < DotCount; ++index)
        caption += index < _count ? dot : "<color=#0000>" + dot + "</color>";
    _wiring.Title->SetText(std::move(caption));
}

} // namespace Korvel::Merge
