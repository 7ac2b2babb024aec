#pragma once

#include <string>

#include "data/items/Product.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

class UIButton;

/// The icon of one ordered item. It is selected while the board has that item, and completed once all are there.
class CustomerOrderComponent : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Image> SelectedImage;
        Ref<Image> Icon;
        Sprite NormalSelected;
        Sprite CompleteSelected;
        Sprite Unselected;
        Ref<Node> FlashSalesBadge;
        /// Optional.
        Ref<UIButton> Button;
        /// Tells the player about the item after a tap.
        std::function<void(const Product&)> ShowInfo;
    };

    Event<CustomerOrderComponent&> Click;
    /// Raised before IsSelected changes.
    Event<CustomerOrderComponent&> SelectChanged;

    explicit CustomerOrderComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& ID() const { return _product.ID; }
    int Order() const { return _product.Order; }
    bool IsSelected() const { return _isSelected; }
    bool IsCompleted() const { return _isCompleted; }

    /// Being asked for an item also puts it into the player's collection.
    void Initialize(const std::string& id, int order, const Sprite& sprite);
    void Select(bool isSelected);
    void Complete(bool isCompleted);
    void EnabledFlashSalesBadge(bool enabled);

private:
    void OnCreated() override;
    void Button_Click();
    void UpdateFrame();

    Wiring _wiring;
    Product _product;
    bool _isSelected = false;
    bool _isCompleted = false;
};

} // namespace Korvel::Merge
