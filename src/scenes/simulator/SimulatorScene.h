#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge::Test {

class ReportLog;

Ref<ReportLog> BuildReportLog(Node& parent, const Placement& placement);
/// Four tabs of inputs over the log.
void BuildSimulatorScene(Node& root);

} // namespace Korvel::Merge::Test
