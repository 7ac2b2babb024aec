/*
 * Fills the look of one tier on the track. One class picks the sprites from the tier's state,
 * another writes its number and rewards into the layout made for that many rewards, and the last
 * only passes two texts through.
 */
#include "widgets/progress/RewardProgressItem.h"

#include "data/events/GameEventData.h"
#include "data/rewards/Reward.h"
#include "engine/scene/Node.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge {

void RewardProgressItem::Initialize(RewardProgressState state, bool tick, bool isCompleted) {
    const bool isOpen = state == RewardProgressState::Empty;
    // After the event each tier has a mark: the error sprite if its state is Empty, otherwise the
    // success one. Before that, the mark shows only with a tick.
    _wiring.Tick->SetSprite(isCompleted && isOpen ? _wiring.TickError : _wiring.TickSuccess);
    _wiring.Tick->GetNode().SetActive(isCompleted || tick);
    if (_wiring.ImageBG)
        _wiring.ImageBG->SetSprite(isOpen ? _wiring.ActiveBG : _wiring.PassiveBG);
    if (_wiring.ImageCount)
        _wiring.ImageCount->SetSprite(isOpen ? _wiring.ActiveCount : _wiring.PassiveCount);
}

void RewardProgressItemInitializer::Initialize(int count, const std::vector<std::shared_ptr<Reward>>& rewards) {
    _count->SetText(std::to_string(count));
    // An item is used again for the next event, whose tier may have another number of rewards.
    for (const RewardProgressItemDataList& pattern : _rewardPatterns) {
        for (const auto& [icon, amount] : pattern.Datas) {
            icon->SetSprite({});
            amount->SetText({});
        }
        // Nodes hidden by an earlier layout come back first. After the chosen layout has hidden
        // its own, this would undo it.
        for (const Ref<Node>& item : pattern.HideItems)
            item->SetActive(true);
    }
    // Without a fitting layout the number still shows, and the reward slots stay blank.
    if (rewards.empty() || rewards.size() > _rewardPatterns.size())
        return;

    // Two rewards take the pattern at index 1.
    const auto& [slots, hideItems] = _rewardPatterns[rewards.size() - 1];
    for (const Ref<Node>& item : hideItems)
        item->SetActive(false);
    // A pattern may have fewer slots than its place promises.
    for (std::size_t index = 0; index < std::min(slots.size(), rewards.size()); ++index) {
        slots[index].Icon->SetSprite(rewards[index]->GetIcon());
        slots[index].Amount->SetText(FormatComposite("x{0}", rewards[index]->Amount));
    }
}

const std::string& NirelleRewardProgressItem::Amount() const {
    return _amount->GetText();
}

void NirelleRewardProgressItem::SetAmount(std::string text) {
    _amount->SetText(std::move(text));
}

const std::string& NirelleRewardProgressItem::Count() const {
    return _count->GetText();
}

void NirelleRewardProgressItem::SetCount(std::string text) {
    _count->SetText(std::move(text));
}

} // namespace Korvel::Merge
