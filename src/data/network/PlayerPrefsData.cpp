/*
 * Ties each field of the stored login to the key that it is written and read under, in a table
 * built once, at the first call.
 */
#include "data/network/PlayerPrefsData.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& PlayerPrefsData::Fields() const {
    static const FieldTable table{{"Type", &PlayerPrefsData::Type},
                                  {"ID", &PlayerPrefsData::ID},
                                  {"Token", &PlayerPrefsData::Token},
                                  {"DeviceID", &PlayerPrefsData::DeviceID},
                                  {"PushNotificationToken", &PlayerPrefsData::PushNotificationToken}};
    return table;
}

} // namespace Korvel::Merge
