/*
 * Turns the stored states of an event's tiers into what the track shows. Initialize works out a
 * shown state and a tick for each tier, fills the items and sets the slider to the last tier
 * reached. Enabling the track starts a routine that reads this slider and scrolls to its item.
 */
#include "widgets/progress/RewardProgress.h"

#include "engine/ui/ScrollView.h"
#include "framework/utilities/ScrollRectExtensions.h"

namespace Korvel::Merge {

namespace {

RewardProgressState Stored(const std::vector<int>& rewards, std::size_t tier) {
    return tier < rewards.size() ? static_cast<RewardProgressState>(rewards[tier]) : RewardProgressState::Empty;
}

bool IsReached(RewardProgressState state) {
    return state == RewardProgressState::Win || state == RewardProgressState::Claim;
}

} // namespace

// With Claim, Empty, Empty stored in a running event, the tiers show Claim, Win, Empty: the second
// follows a claimed one and is being worked on.
RewardProgressState RewardProgress::GetState(const std::vector<int>& rewards, std::size_t tier, bool isCompleted) {
    using enum RewardProgressState;
    const RewardProgressState stored = Stored(rewards, tier);
    if (stored == Claim || isCompleted)
        return stored;
    if (tier == 0)
        return stored == Empty ? Win : stored;
    switch (Stored(rewards, tier - 1)) {
    case Win: return Empty;
    case Claim: return Win;
    default: return stored;
    }
}

void RewardProgress::Initialize(std::vector<ProgressData> progress, const std::vector<int>& rewards, bool isCompleted) {
    _progress = std::move(progress);
    auto& items = _wiring.Items;
    // Stays 1, the slider's lowest value, if no tier has been reached.
    int reached = 1;
    for (std::size_t tier = 0; tier < _progress.size(); ++tier) {
        const RewardProgressState state = GetState(rewards, tier, isCompleted);
        // The tier being worked on shows Win while Empty is stored, so the stored state decides on
        // the tick.
        const bool tick = IsReached(Stored(rewards, tier)) && state != RewardProgressState::Empty;
        if (tier == items.size() && _wiring.Prefab)
            items.push_back(_wiring.Prefab(_wiring.ProgressParent));
        if (tier < items.size())
            items[tier]->Initialize(state, tick, isCompleted);
        if (IsReached(state))
            reached = static_cast<int>(tier) + 1;
    }
    _wiring.Slider->SetMin(1);
    _wiring.Slider->SetMax(static_cast<int>(_progress.size()));
    _wiring.Slider->SetValue(reached);
}

void RewardProgress::OnEnabled() {
    StartRoutine(ScrollToCurrent());
}

Routine RewardProgress::ScrollToCurrent() {
    // By then the track has been filled and laid out.
    co_await Wait::NextFrame();
    const Ref<ScrollView> view = _wiring.ScrollRect;
    // Tiers count from 1 and items from 0. A slider never set holds 0, which gives -1 and ends the
    // routine.
    const int index = _wiring.Slider->Value() - 1;
    if (!view || index < 0 || index >= std::ssize(_wiring.Items))
        co_return;

    const float target = ScrollRectExtensions::GetNormalizedPosition(view, _wiring.Items[index]->GetNode(),
                                                                     ScrollRectExtensions::Axis::Horizontal);
    // Ends an earlier scroll, which would otherwise move the same view.
    _tweener.Kill();
    _tweener = Tween::Value(*view, view->NormalizedPosition().X, target, 0.2f, [view](float position) {
                   view->SetHorizontalPosition(position);
               }).SetDelay(0.1f);
}

} // namespace Korvel::Merge
