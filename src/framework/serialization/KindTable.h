#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/serialization/Record.h"

namespace Korvel::Serialization {

/// The classes of one family of records, by the "Type" number that selects them.
template <class Base>
class KindTable {
public:
    struct Kind {
        template <class Enum>
        Kind(Enum type, std::shared_ptr<Base> (*create)()) : Number(static_cast<int>(type)), Create(create) {}

        int Number;
        std::shared_ptr<Base> (*Create)();
    };

    KindTable(std::initializer_list<Kind> kinds) : _kinds(kinds) {}

    /// A new record. An unknown number stands for kind 0, and gives null in a family that has no such kind.
    template <class Type>
    std::shared_ptr<Base> Create(Type type) const {
        auto kind = std::ranges::find(_kinds, static_cast<int>(type), &Kind::Number);
        if (kind == _kinds.end())
            kind = std::ranges::find(_kinds, 0, &Kind::Number);
        return kind == _kinds.end() ? nullptr : kind->Create();
    }

    template <class Type>
    bool Has(Type type) const {
        return std::ranges::find(_kinds, static_cast<int>(type), &Kind::Number) != _kinds.end();
    }

private:
    std::vector<Kind> _kinds;
};

/// The second half of a row of a kind table: `{RewardType::Money, New<MoneyReward>}`.
template <class Derived, class Base>
std::shared_ptr<Base> New() {
    return std::make_shared<Derived>();
}

} // namespace Korvel::Serialization

namespace Korvel {
using Serialization::New;
}
