#pragma once

#include "data/items/Product.h"
#include "data/rules/ConsumerType.h"
#include "engine/core/Event.h"

#include <optional>

namespace Korvel::Merge {

class Reward;

/// An entry of the shop's flash sales, as it stood when it was asked for.
struct FlashSale {
    int Index = 0;
    std::shared_ptr<Merge::Reward> Reward;
    Merge::ConsumerType ConsumerType = Merge::ConsumerType::Free;
    std::optional<int> Left;
};

/// The shop's flash sales, as the item popup sells them.
class IFlashSales {
public:
    virtual ~IFlashSales() = default;

    /// Something was sold, or the sales were drawn again.
    Event<> SalesChanged;

    virtual std::optional<FlashSale> FindSale(const Product& product) = 0;
    /// Books the purchase of an entry that has been paid for and granted.
    virtual void Sell(int index) = 0;
};

} // namespace Korvel::Merge
