#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

class Reward;

/// The card of one thing that the shop sells for a price in the game's own currencies, or for a video.
class BaseShopItem : public BaseUIComponent {
public:
    struct Wiring {
        Ref<BaseConsumerButton> Button;
        Ref<UIButton> InfoButton;
        Ref<Text> LeftText;
        Ref<Node> OutOfStock;
        Ref<Image> Icon;
        /// Shown for a reward of more than one.
        Ref<Text> Amount;
    };

    /// With whether the price was paid, in which case the reward has been given.
    Event<BaseShopItem&, bool> Executed;

    /// A negative count is unlimited, and none is sold out.
    void Initialize(std::optional<int> left, std::shared_ptr<Merge::Reward> reward,
                    std::shared_ptr<Merge::Consumer> consumer);
    void Refresh(int left);

    Ref<BaseConsumerButton> Button() const { return _wiring.Button; }
    Ref<UIButton> InfoButton() const { return _wiring.InfoButton; }
    const std::shared_ptr<Merge::Reward>& Reward() const { return _reward; }
    const std::shared_ptr<Merge::Consumer>& Consumer() const { return _consumer; }

protected:
    explicit BaseShopItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The item popup has been opened.
    virtual void OnInfoClick() {}

private:
    void OnCreated() override;
    void OnExecuted(BaseConsumerButton&, bool isPaid);
    void InfoButton_Click();

    Wiring _wiring;
    std::shared_ptr<Merge::Consumer> _consumer;
    std::shared_ptr<Merge::Reward> _reward;
    bool _leftIsUnlimited = false;
};

/// The plain card.
class PlayerShopItem : public BaseShopItem {
public:
    explicit PlayerShopItem(Wiring wiring) : BaseShopItem(std::move(wiring)) {}
};

/// A card whose information also says what the booster does.
class BoosterShopItem : public BaseShopItem {
public:
    explicit BoosterShopItem(Wiring wiring) : BaseShopItem(std::move(wiring)) {}

private:
    void OnInfoClick() override;
};

} // namespace Korvel::Merge
