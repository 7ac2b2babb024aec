/*
 * Fills in parts of an event's page once that page knows its event. A component enabled earlier
 * waits for the page's Initialized signal, and one enabled later prepares itself at once. Two of
 * them write onto the tier views of the reward track, and the third picks a text by the host's
 * mood.
 */
#include "meta/events/popups/BoardEventItemInitializers.h"

#include "data/rewards/Reward.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/serialization/EnumName.h"
#include "widgets/progress/RewardProgress.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {
namespace {

/// Calls `fill` with the T of each tier's view that has one, the tier's index and the tier.
template <class T, class Fill>
void ForEachTier(const RewardProgress& track, Fill fill) {
    // Views and tiers may differ in number. With five views and three tiers, indexes 0 to 2 are
    // filled and the last two views stay as they were.
    for (std::size_t index = 0; index < std::min(track.Items().size(), track.Progress().size()); ++index) {
        if (const Ref<T> view = track.Items()[index]->GetNode().Get<T>())
            fill(*view, static_cast<int>(index), track.Progress()[index]);
    }
}

} // namespace

void BoardEventItemInitializer::OnEnabled() {
    if (_item->IsInitialized())
        Prepare();
    else
        _item->Initialized.Subscribe(this, &BoardEventItemInitializer::Prepare);
}

void BoardEventItemInitializer::OnDisabled() {
    _item->Initialized.Unsubscribe(this);
}

void BoardEventRewardProgressItemInitializer::Prepare() {
    ForEachTier<RewardProgressItemInitializer>(
        PopupItem().RewardProgress(),
        [](auto& view, int index, const ProgressData& tier) { view.Initialize(index + 1, tier.Rewards); });
}

void NirelleBoardEventItemInitializer::Prepare() {
    ForEachTier<NirelleRewardProgressItem>(PopupItem().RewardProgress(), [](auto& view, int, const ProgressData& tier) {
        // A tier without a count gets an empty text, which also clears whatever the view held.
        view.SetCount(tier.Count ? std::to_string(*tier.Count) : "");
        if (!tier.Rewards.empty())
            view.SetAmount("x" + std::to_string(tier.Rewards.front()->Amount));
    });
}

void BoardEventItemBubbleTextInitializer::Prepare() {
    _text->SetText(Localization::GetText(Localization::UI_TEXT, _prefix + EnumName(PopupItem().Mood())));
}

} // namespace Korvel::Merge
