#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class BaseShopItem;
class ShopPopup;

// The player's level opens and closes these, through the "Tutorials" section of the rules.

/// Has the player put an item into the inventory, and open that. One that the game stopped in after the item was
/// stored comes back at the inventory button, as long as the inventory holds something to find there.
class InventoryTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    static constexpr int OpenStep = 1;

    void Manager_Initialized() override;
    Routine BeginIfStuck();
    void TryBegin();
    void OnTurn() override { TryBegin(); }
    void EndAsKnown();
    void OnBegin() override;
    void OnEnd() override;
    void InventoryButton_Dropped();
    void ShowOpenStep();

    Ref<Item> _item;
    bool _isStored = false;
};

/// Leads the player to the shop's free gift of the day.
class ShopTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void OnBegin() override;
    void OnEnd() override;
    Routine ShowGiftStep();

    Ref<ShopPopup> _popup;
    Ref<BaseShopItem> _shopItem;
    bool _isInView = false;
};

/// Makes the board's merge hint come quickly for beginners. It is never saved.
class HintTutorial : public Tutorial {
public:
    using Tutorial::Tutorial;

private:
    void OnInitialize() override;
    void Manager_Initialized() override;
    void OnBegin() override;
    void OnEnd() override;
};

} // namespace Korvel::Merge
