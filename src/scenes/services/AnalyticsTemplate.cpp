/*
 * Creates the analytics components and wires them together, the hub with its sinks on one node and
 * the publisher's two managers on nodes of their own.
 */
#include "scenes/services/AnalyticsTemplate.h"

#include "data/catalogues/Catalogue.h"
#include "services/analytics/AnalyticsHub.h"
#include "services/analytics/Sinks.h"
#include "services/publisher/MaskelAdsManager.h"
#include "services/publisher/MaskelManager.h"

namespace Korvel::Merge {

void BuildAnalytics(Node& parent) {
    Node& root = parent.AddChild("AnalyticsHub");
    // Arguments are built before the call, so the sinks exist before the hub, and they are added
    // in the order listed.
    root.Add<AnalyticsHub>({
        .Attribution = root.Add<AdjustManager>(Catalogue::Load<AttributionSettings>("AttributionSettings")),
        .AppAnalytics = root.Add<FirebaseManager>(),
        .ProductAnalytics = root.Add<GameAnalyticsManager>(),
        .Telemetry = root.Add<PlayFabAnalytics>(),
        .SocialEvents = root.Add<FacebookAnalyticsManager>(),
        .CrashLog = root.Add<CrashlyticsManager>(),
        .CustomEvents = root.Add<ByteBrewManager>(),
    });
}

void BuildPublisherAnalytics(Node& parent) {
    // Loaded once for both managers and dereferenced, so the settings must be present.
    const auto settings = Catalogue::Load<PublisherSettings>("PublisherSettings");
    parent.AddChild("MaskelManager")->Add<MaskelManager>(*settings);
    parent.AddChild("MaskelAdsManager")->Add<MaskelAdsManager>(*settings);
}

} // namespace Korvel::Merge
