#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class Reward;

/// One reward of a customer, as an icon with an amount.
class CustomerReward : public BaseComponent {
public:
    CustomerReward(Ref<Image> icon, Ref<Text> text) : _icon(icon), _text(text) {}

    void Initialize(const Sprite& sprite, int amount);

private:
    void PrepareAmount(int amount);

    Ref<Image> _icon;
    Ref<Text> _text;
};

/// The strip that shows what a customer pays, and pays it.
class CustomerRewardsManager : public BaseComponent {
public:
    using List = std::vector<std::shared_ptr<Reward>>;

    /// In the order of the strip. The records are shared with the tables.
    const List& Rewards() const { return _rewards; }

    /// The strip shows and pays them last to first.
    void Initialize(List rewards);
    /// Puts them at the front, in the order given.
    void InsertRewards(const List& rewards);
    void RemoveReward(std::shared_ptr<Reward> reward);

    /// Gives the player everything at once; Collect later lets the screen catch up.
    void Execute();
    void Collect();
    void Refresh();

private:
    void CreateRewardComponent(const std::shared_ptr<Reward>& reward, bool isFirst);

    List _rewards;
    std::map<std::shared_ptr<Reward>, Ref<CustomerReward>> _items;
};

} // namespace Korvel::Merge
