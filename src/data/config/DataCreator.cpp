/*
 * Copies values between records by field name. The target's table leads, so fields that the source
 * lacks or ignores keep their value.
 */
#include "data/config/DataCreator.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

void DataCreator::Fill(Record& record, const Record& item) {
    for (const Field& to : record.Fields()) {
        const Field* from = item.Fields().FindByName(to.Name());
        if (from && !from->IsIgnored(item))
            to.Set(record, from->Get(item));
    }
}

} // namespace Korvel::Merge
