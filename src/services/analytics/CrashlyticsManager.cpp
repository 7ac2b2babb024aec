#include "services/analytics/CrashlyticsManager.h"

#include <fmt/format.h>

#include "engine/sdk/IAppAnalytics.h"
#include "engine/sdk/Sdk.h"
#include "services/analytics/FirebaseInitializer.h"

namespace Korvel::Merge {

void CrashlyticsManager::OnQuestCompleted(const std::string& map, int index) {
    Leave(fmt::format("QuestCompleted_{}_{}", map, index));
}

void CrashlyticsManager::OnRewardedVideosCompleted(int count) {
    Leave(fmt::format("RewardedVideosCompleted_{}", count));
}

void CrashlyticsManager::OnMapCompleted(const std::string& map, int mapIndex) {
    Leave(fmt::format("MapCompleted_{}_{}", map, mapIndex));
}

void CrashlyticsManager::Leave(const std::string& line) {
    if (FirebaseInitializer::IsInitialized())
        Sdk::Get<ICrashLog>().Log(line);
}

} // namespace Korvel::Merge
