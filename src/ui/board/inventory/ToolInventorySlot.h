#pragma once

#include "data/items/Product.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class UIButton;

/// Shows how many of one tool the player has.
class ToolInventorySlot : public BaseUIComponent {
public:
    struct Wiring {
        Product Tool;
        Ref<Image> Icon;
        Ref<Node> Locked;
        Ref<UIButton> InfoButton;
        Ref<Text> Amount;
    };

    explicit ToolInventorySlot(Wiring wiring) : _wiring(std::move(wiring)) {}

    const Product& GetProduct() const { return _wiring.Tool; }
    /// The tool's picture, or else the lock.
    void Visibility(bool visible);
    void SetValue(int amount);

private:
    void OnCreated() override;
    void InfoButton_Click();

    Wiring _wiring;
};

} // namespace Korvel::Merge
