/*
 * Declares the shop's card builders and the card sizes, which serve both as the size of a card and
 * as the cell size of its section's grid.
 */
#pragma once

#include "meta/shop/BaseShopItem.h"
#include "meta/shop/BundlesShopItem.h"
#include "meta/shop/DiamondsShop.h"

namespace Korvel::Merge {

constexpr Vector2 ShopItemSize{316, 420};
constexpr Vector2 DiamondShopItemSize{232, 356};
constexpr Vector2 BundlesShopItemSize{484, 660};

// Both return the base type, so that one section builder can take either as its card template.
Ref<BaseShopItem> BuildPlayerShopItem(Node& parent);
Ref<BaseShopItem> BuildBoosterShopItem(Node& parent);
Ref<DiamondShopItem> BuildDiamondShopItem(Node& parent);
Ref<BundlesShopItem> BuildBundlesShopItem(Node& parent);

/// Named "BuyButton".
Ref<PurchaseButton> BuildPurchaseButton(Node& parent, const Placement& placement);
/// A dark pill with an hourglass. Returns its label.
Ref<Text> BuildTimeLeft(Node& parent, const Placement& placement);

} // namespace Korvel::Merge
