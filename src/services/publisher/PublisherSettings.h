#pragma once

#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// One of the publisher's backends.
struct PublisherServer : Record {
    const FieldTable& Fields() const override;

    std::string Server;
    std::string ApplicationID;
    std::string ClientKey;
};

/// The advert units of one platform. A format without a unit is not used.
struct PublisherAdUnits : Record {
    const FieldTable& Fields() const override;

    std::string Banner;
    std::string Interstitial;
    std::string Rewarded;
};

/// What the publisher gives a build, from the catalogue of this name. The keys may not be logged.
struct PublisherSettings : Record {
    const FieldTable& Fields() const override;

    bool IsDev = false;
    PublisherServer Production;
    PublisherServer Development;
    std::string MediationKey;
    PublisherAdUnits AndroidUnits;
    PublisherAdUnits IOSUnits;
};

} // namespace Korvel::Merge
