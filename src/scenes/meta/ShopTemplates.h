#pragma once

#include "scenes/GameLayers.h"

namespace Korvel::Merge {

class DailySpecialsManager;
class FlashSalesManager;
class ShopPopup;

struct ShopParts {
    Ref<ShopPopup> Popup;
    Ref<FlashSalesManager> FlashSales;
    Ref<DailySpecialsManager> DailySpecials;
};

/// The shop with its sections and its manager, and the popups that confirm a purchase and list what it gave.
ShopParts BuildShop(const GameLayers& layers);

} // namespace Korvel::Merge
