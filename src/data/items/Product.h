#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// Anything that names an item by its chain and level, through members or through getters.
template <class T>
concept IProduct = requires(const T& source) {
    { std::invoke(&T::ID, source) } -> std::convertible_to<std::string>;
    { std::invoke(&T::Order, source) } -> std::convertible_to<int>;
};

/// A reference to an item: its chain, and its level in that chain, counted from 0.
struct Product : Record {
    Product() = default;
    Product(std::string id, int order) : ID(std::move(id)), Order(order) {}
    /// Lets an item, an order or a reward be passed wherever a product is asked for.
    template <IProduct T>
    Product(const T& source) : ID(std::invoke(&T::ID, source)), Order(std::invoke(&T::Order, source)) {}

    bool operator==(const Product& other) const { return ID == other.ID && Order == other.Order; }
    const FieldTable& Fields() const override;

    std::string ID;
    int Order = 0;
};

/// One weighted row of a table of products.
struct ProductData : Record {
    ProductData() = default;
    explicit ProductData(Merge::Product product, std::optional<float> weight = 1)
        : Product(std::move(product)), Weight(weight) {}

    const FieldTable& Fields() const override;

    Merge::Product Product;
    std::optional<float> Weight = 1;
};

} // namespace Korvel::Merge
