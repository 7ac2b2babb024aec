#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Reward;

/// A product of the store's "Offers".
class OfferData : public Record {
public:
    /// The purchases that remain.
    int Left() const { return _left; }
    virtual void SetLeft(int left) { _left = left; }
    const FieldTable& Fields() const override;

    /// The name of the kind of offer.
    std::string ID;
    /// In percent.
    int Discount = 0;
    /// The key of the offer's visuals.
    std::string Asset;
    bool Enabled = false;
    std::vector<std::shared_ptr<Reward>> Rewards;

protected:
    OfferData() = default;

private:
    int _left = 0;
};

/// An offer with nothing but the members of a store entry.
class TempOfferData : public OfferData {};

} // namespace Korvel::Merge
