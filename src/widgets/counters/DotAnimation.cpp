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
    _count = (_count + 1) % (DotCount + 1);
    ShowCaption();
}

void DotAnimation::ShowCaption() {
    std::string caption = Localization::GetText(Localization::UI_TEXT, _wiring.Key);
    for (int dot = 0; dot < DotCount; ++dot)
        caption += dot < _count ? "." : "<color=#0000>.</color>";
    _wiring.Title->SetText(std::move(caption));
}

} // namespace Korvel::Merge
