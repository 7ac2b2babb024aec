#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/Product.h"

namespace Korvel::Merge {

class Reward;

enum class CustomerType { Default, VIP };

/// One item that a customer asks for.
struct CustomerOrderData : Product {
    CustomerOrderData() = default;
    CustomerOrderData(std::string id, int order) : Product(std::move(id), order) {}
};

/// A customer of the task tables.
struct CustomerData : Record {
    static const KindTable<CustomerData>& Kinds();

    virtual CustomerType Type() const = 0;
    const FieldTable& Fields() const override;

    std::vector<std::shared_ptr<Reward>> Rewards;
    /// The name of a CustomerNames value, or empty for anyone.
    std::string Name;
    std::vector<CustomerOrderData> Orders;
};

/// A customer who stands in the row.
struct DefaultCustomerData : CustomerData {
    CustomerType Type() const override { return CustomerType::Default; }
};

/// The guest of a timed event.
struct VIPCustomerData : CustomerData {
    CustomerType Type() const override { return CustomerType::VIP; }
};

/// The customers of one level, in steps. Those of one step appear together, once the step before has been served.
struct CustomerTaskData : Record {
    const FieldTable& Fields() const override;

    std::vector<std::vector<std::shared_ptr<CustomerData>>> Tasks;
};

} // namespace Korvel::Merge
