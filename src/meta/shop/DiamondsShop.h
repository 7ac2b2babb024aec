#pragma once

#include "engine/scene/Templates.h"
#include "framework/core/BaseUIComponent.h"
#include "meta/shop/AdvantageBadge.h"

namespace Korvel::Merge {

class PurchaseButton;

/// The card of a pack of diamonds.
class DiamondShopItem : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Text> AmountText;
        Ref<Image> Icon;
        AdvantageBadge Badge;
        Ref<PurchaseButton> Button;
    };

    explicit DiamondShopItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(const std::string& id, int amount, Sprite sprite, const std::string& advantage);

private:
    Wiring _wiring;
};

/// The section of the diamond packs. It is open from the first level, and its packs never sell out.
class DiamondsShop : public BaseUIComponent {
public:
    static constexpr char StoreName[] = "Diamonds";

    struct Wiring {
        Template<DiamondShopItem> Prefab;
        Ref<Node> Content;
        /// One for each pack, in the catalogue's order.
        std::vector<Sprite> Sprites;
    };

    explicit DiamondsShop(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreated() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
