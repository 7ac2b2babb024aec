#pragma once

#include "data/catalogues/PageVisuals.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class BaseConsumerButton;
class Consumer;
class Reward;

/// One item in a grid of items, with a buy button while it is on sale.
class ItemInfoCell : public BaseUIComponent {
public:
    struct Wiring {
        ItemInfoCellData Data;
        Ref<Image> Background;
        Ref<Image> Icon;
        Ref<Node> Arrow;
        /// Stands in for the icon of an item that has not been discovered.
        Ref<Node> Mark;
        Ref<Text> Chance;
        Ref<BaseConsumerButton> Button;
    };

    /// With whether the reward was paid for and granted.
    Event<ItemInfoCell&, bool> Executed;

    std::string ID;
    int Order = 0;

    explicit ItemInfoCell(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Puts the reward on sale for that price.
    void Initialize(std::shared_ptr<Reward> reward, std::shared_ptr<Consumer> consumer);
    const std::shared_ptr<Reward>& GetReward() const { return _reward; }
    const std::shared_ptr<Consumer>& GetConsumer() const;
    void SetActiveConsumerButton(bool active);

    void SetIcon(Sprite sprite);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Locked() const;
    void SetLocked(bool locked);
    bool IsArrow() const;
    void SetArrow(bool shown);
    const std::string& Chance() const;
    void SetChance(std::string chance);

private:
    void OnCreated() override;
    void Button_Executed(BaseConsumerButton&, bool isPaid);

    Wiring _wiring;
    std::shared_ptr<Reward> _reward;
};

} // namespace Korvel::Merge
