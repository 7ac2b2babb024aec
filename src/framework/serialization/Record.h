#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Namespace.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Serialization {

class FieldTable;
template <class Base>
class KindTable;

/// Something whose members are listed in a field table, and can so be read, written and copied by name.
class Record {
public:
    virtual ~Record() = default;
    virtual const FieldTable& Fields() const = 0;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
};

/// Gives every writable member of the target the value of the source's member of the same name. Pointers are shared,
/// not cloned. With `nullValueIgnore`, only the members that are unset in the target are filled.
void CopyFrom(Record& target, const Record& source, bool nullValueIgnore = false);

/// Values by member name. An unset member is an empty `any`, and a set optional is the value that it holds.
using RecordValues = OrderedMap<std::string, std::any>;

RecordValues AsDictionary(const Record& source);
/// Throws for a name that is no writable member.
void Assign(Record& target, const RecordValues& values);

template <class T>
T ToObject(const RecordValues& values) {
    T record;
    Assign(record, values);
    return record;
}

} // namespace Korvel::Serialization

namespace Korvel {

// Every layer above declares records, so these names need no prefix.
using Serialization::CopyFrom;
using Serialization::FieldTable;
using Serialization::KindTable;
using Serialization::Record;

} // namespace Korvel
