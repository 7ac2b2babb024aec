/*
 * Declares a bundle's card, which creates its reward rows under a content node and shows either a
 * purchase button or an out-of-stock mark.
 */
#pragma once

#include "meta/shop/AdvantageBadge.h"
#include "meta/shop/BundleShopItemLayout.h"

namespace Korvel::Merge {

class PurchaseButton;
struct BundlesShopData;

/// The card of a bundle.
class BundlesShopItem : public BaseUIComponent {
public:
    /// The rows that a card has room for.
    static constexpr int MAX_LAYOUT_COUNT = 3;

    struct Wiring {
        Ref<Text> Title;
        Ref<Node> Content;
        Template<BundleShopItemLayout> BundleLayoutItem;
        Ref<PurchaseButton> Button;
        Ref<Node> OutOfStock;
        Ref<Text> LeftText;
        AdvantageBadge Badge;
        Ref<Image> BottomImage;
        SpriteMap BottomSpriteAssets;
        Ref<Image> BundleIcon;
        SpriteMap BundleIcons;
    };

    explicit BundlesShopItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(const std::string& id, const BundlesShopData& data);
    void Refresh(int left);

private:
    // Takes the list by value, because it erases nulls and reorders the rest.
    void LayOut(std::vector<std::shared_ptr<Reward>> rewards);
    // Makes another row at each call, so call it only when a row is needed.
    Ref<BundleShopItemLayout> GetItem() const { return _wiring.BundleLayoutItem(_wiring.Content); }

    Wiring _wiring;
    // Set in Initialize by a negative stock.
    bool _leftIsUnlimited = false;
};

} // namespace Korvel::Merge
