/*
 * Copies members between records by name, through their field tables and boxed values, so the two
 * classes need not be related.
 */
#include "framework/serialization/Record.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Serialization {

void CopyFrom(Record& target, const Record& source, bool nullValueIgnore) {
    for (const Field& from : source.Fields()) {
        const Field* to = target.Fields().FindByName(from.Name());
        // A plain int counts as set even at 0, so `nullValueIgnore` leaves it alone; an empty
        // optional is filled.
        if (to && to->IsWritable() && !(nullValueIgnore && to->Get(target).has_value()))
            to->Set(target, from.Get(source));
    }
}

RecordValues AsDictionary(const Record& source) {
    RecordValues values;
    for (const Field& field : source.Fields())
        values[std::string(field.Name())] = field.Get(source);
    return values;
}

void Assign(Record& target, const RecordValues& values) {
    for (const auto& [name, value] : values) {
        const Field* field = target.Fields().FindByName(name);
        // Members assigned before the throw keep their new values.
        if (!field || !field->IsWritable())
            throw RecordError(fmt::format("There is no writable member named {}.", name));
        field->Set(target, value);
    }
}

} // namespace Korvel::Serialization
