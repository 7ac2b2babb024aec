#pragma once

#include <memory>

#include "framework/serialization/KindTable.h"

namespace Korvel::Merge {

/// Turns live objects back into records.
namespace DataCreator {

/// Gives each member of the record the value of the object's member of the same name, unless that is marked to be
/// ignored. Throws if the record cannot take one.
void Fill(Record& record, const Record& item);

/// A new record of one kind of a family: `Create<ItemData>(ItemType::Producer, item)`. Throws for a kind without a
/// class.
template <class Family, class Type>
std::shared_ptr<Family> Create(Type type, const Record& item) {
    auto record = Family::Kinds().Create(type);
    if (!record)
        throw std::invalid_argument(fmt::format("Kind {} has no class of record.", static_cast<int>(type)));
    Fill(*record, item);
    return record;
}

} // namespace DataCreator

} // namespace Korvel::Merge
