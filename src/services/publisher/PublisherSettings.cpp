/*
 * Lists the fields of the publisher's settings by name, so that serialization code can reach them
 * through pointers to members.
 */
#include "services/publisher/PublisherSettings.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& PublisherServer::Fields() const {
    // Built on the first call and shared by every object of the type, since it refers to members
    // and not to values.
    static const FieldTable table{
        {"Server", &PublisherServer::Server},
        {"ApplicationID", &PublisherServer::ApplicationID},
        {"ClientKey", &PublisherServer::ClientKey},
    };
    return table;
}

const FieldTable& PublisherAdUnits::Fields() const {
    static const FieldTable table{
        {"Banner", &PublisherAdUnits::Banner},
        {"Interstitial", &PublisherAdUnits::Interstitial},
        {"Rewarded", &PublisherAdUnits::Rewarded},
    };
    return table;
}

const FieldTable& PublisherSettings::Fields() const {
    // The servers and advert units are records themselves, with tables of their own. A new member
    // needs an entry here to be reachable by name.
    static const FieldTable table{
        {"IsDev", &PublisherSettings::IsDev},
        {"Production", &PublisherSettings::Production},
        {"Development", &PublisherSettings::Development},
        {"MediationKey", &PublisherSettings::MediationKey},
        {"AndroidUnits", &PublisherSettings::AndroidUnits},
        {"IOSUnits", &PublisherSettings::IOSUnits},
    };
    return table;
}

} // namespace Korvel::Merge
