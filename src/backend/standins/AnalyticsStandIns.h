#pragma once

namespace Korvel::Backend {

/// Installs a stand-in for each analytics service. They write what they are told to the services log.
void InstallAnalyticsStandIns();

} // namespace Korvel::Backend
