#include "simulator/engine/ReportLog.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge::Test {

Routine ReportLog::Append(std::string message) {
    _result += message;
    // The list puts its own gap between labels.
    _paragraph(_scrollRect->Content())->SetText(message.substr(message.starts_with(Gap) ? sizeof Gap - 1 : 0));
    co_await Wait::NextFrame();
    _scrollRect->SetVerticalPosition(0);
}

void ReportLog::Clear() {
    _result.clear();
    _scrollRect->Content().DestroyChildren();
}

} // namespace Korvel::Merge::Test
