#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// Something that the store sells for money.
struct StoreProduct {
    std::string ID;
    std::string CurrencyCode;
    int PriceInHundredths = 0;
};

/// The store through which products are bought with money.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    /// Nothing for a product that is not on the price list.
    virtual std::optional<StoreProduct> GetProduct(const std::string& id) const = 0;
    /// Answers once, in a later frame.
    virtual void Purchase(const std::string& id, std::function<void(bool isBought)> answer) = 0;
};

} // namespace Korvel::Engine
