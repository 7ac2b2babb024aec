/*
 * Keeps a customer's rewards in _rewards and their icons in _items, keyed by the reward. Execute
 * grants the rewards, while Collect only starts their flight from this node.
 */
#include "board/customers/CustomerRewardsManager.h"

#include "board/customers/EarnedItemsComponent.h"
#include "data/rewards/Reward.h"
#include "data/rewards/RewardPrefabs.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/App.h"

namespace Korvel::Merge {

void CustomerReward::Initialize(const Sprite& sprite, int amount) {
    PrepareAmount(amount);
    _icon->SetSprite(sprite);
}

void CustomerReward::PrepareAmount(int amount) {
    _text->SetText("+" + std::to_string(amount));
}

void CustomerRewardsManager::Initialize(List rewards) {
    _items.clear();
    // The rewards are kept in reverse: A, B, C is stored as C, B, A, and the icons are created in
    // that order.
    _rewards.assign(rewards.rbegin(), rewards.rend());
    // A row of an unknown type reads as null.
    std::erase(_rewards, nullptr);
    for (const auto& reward : _rewards)
        CreateRewardComponent(reward, false);
}

void CustomerRewardsManager::InsertRewards(const List& rewards) {
    _rewards.insert(_rewards.begin(), rewards.begin(), rewards.end());
    // Each icon is put in front of the others, so the walk goes backwards: C, then B, then A
    // leaves A, B, C, the same order as in _rewards.
    for (auto reward = rewards.rbegin(); reward != rewards.rend(); ++reward)
        CreateRewardComponent(*reward, true);
}

// The pointer is taken by value, as a reference into _rewards would no longer name this reward
// after the erase.
void CustomerRewardsManager::RemoveReward(std::shared_ptr<Reward> reward) {
    if (const auto listed = std::ranges::find(_rewards, reward); listed != _rewards.end())
        _rewards.erase(listed);
    // A reward whose type has no template is listed without an icon, so the two are looked up
    // separately.
    if (const auto icon = _items.extract(reward))
        icon.mapped()->Destruct();
}

void CustomerRewardsManager::CreateRewardComponent(const std::shared_ptr<Reward>& reward, bool isFirst) {
    const EnumToCustomerRewardAttribute prefab(reward->Type());
    if (!Templates::Exists(prefab.TemplateName()))
        return;
    const auto icon = prefab.GetComponent<CustomerReward>(GetNode());
    if (isFirst)
        icon->GetNode().SetAsFirstSibling();
    icon->Initialize(reward->GetIcon(), reward->Amount);
    _items[reward] = icon;
}

void CustomerRewardsManager::Execute() {
    // The loop runs over a copy, so it stays valid if granting a reward changes _rewards.
    for (const auto& reward : List(_rewards))
        reward->Execute(false);
}

void CustomerRewardsManager::Collect() {
    int turn = 0;
    for (const auto& reward : List(_rewards)) {
        // Items fly to the earned items button when the app has one; other rewards keep their own
        // target.
        if (const auto button = App::Get<EarnedItemsComponent>(); button && reward->Type() == RewardType::Item)
            reward->SetEnd(button->GetNode());
        reward->MoveInTurn(turn++, GetNode().Position());
    }
}

void CustomerRewardsManager::Refresh() {
    GetNode().InvalidateLayout();
}

} // namespace Korvel::Merge
