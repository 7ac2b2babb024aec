#pragma once

#include <string>

namespace Korvel::Merge {

class Consumer;
class Reward;

/// So much of a currency, gained or spent, and what for.
struct ResourceEntry {
    static ResourceEntry Of(const Reward& reward, std::string itemType, std::string itemID);
    static ResourceEntry Of(const Consumer& price, std::string itemType, std::string itemID);

    std::string Currency;
    int Amount = 0;
    std::string ItemType;
    std::string ItemID;
    /// Which item was gained, if the currency is "Item".
    std::string Name;
};

} // namespace Korvel::Merge
