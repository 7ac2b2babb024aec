#pragma once

#include "engine/core/Namespace.h"

namespace Korvel::Merge {

class ShopManager;

/// A section of the shop that is renewed every day.
class IShopManagerItem {
public:
    virtual ~IShopManagerItem() = default;

    /// Before the cards are built, at start-up and at every new level.
    virtual void Initialize(ShopManager& manager) = 0;
    virtual void SetActive(bool value) = 0;
    virtual void UpdateTime(float seconds) = 0;
    /// The popup starts to show.
    virtual void Show() {}
    /// Rebuilds the cards from the player's store.
    virtual void CreateItems() = 0;
    /// Renews the section's part of the player's store: with `force` for a new day, and otherwise on demand.
    virtual void RefreshData(bool force) = 0;
};

} // namespace Korvel::Merge
