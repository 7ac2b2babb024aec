/*
 * Turns game reports into platform events by two paths. LogEvent lets through only the keys on the
 * milestone list, while maps, the first tutorial step, shortages and advert revenue go straight to
 * Send. Both paths end in Send, which drops an event that comes before the platform is
 * initialised: nothing is queued for later.
 */
#include "services/analytics/FirebaseManager.h"

#include "engine/sdk/IAppAnalytics.h"
#include "engine/sdk/Sdk.h"
#include "services/analytics/AdParameters.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/analytics/Milestones.h"

namespace Korvel::Merge {

namespace {

void Send(const std::string& name, const EventParameters& parameters = {}) {
    if (FirebaseInitializer::IsInitialized())
        Sdk::Get<IAppAnalytics>().LogEvent(name, parameters);
}

} // namespace

void FirebaseManager::LogEvent(const std::string& key) {
    if (Milestones::IsListed(key))
        Send(key);
}

void FirebaseManager::OnGameStarted() {
    LogEvent(Milestones::Retention());
}

// Level 10 gives level_complete_10, which is listed and goes out; level 11 gives a key that is
// not, and is dropped.
void FirebaseManager::OnLevelCompleted(int level) {
    LogEvent(Milestones::Level(level));
}

void FirebaseManager::OnRewardedVideosCompleted(int count) {
    LogEvent(Milestones::Videos(count));
}

// Map keys are not on the list, so LogEvent would drop them.
void FirebaseManager::OnMapCompleted(int mapIndex) {
    Send(Milestones::Map(mapIndex));
}

void FirebaseManager::OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial) {
    if (tutorial == AnalyticsTracker::Tutorial::Step1_PlayButton)
        Send(Milestones::FirstTutorialStep);
}

void FirebaseManager::OnOutOfEnergy() {
    Send(Milestones::OutOfEnergy);
}

void FirebaseManager::OnOutOf(const std::string& currency) {
    if (Milestones::IsDiamonds(currency))
        Send(Milestones::OutOfDiamonds);
}

void FirebaseManager::OnAdRevenued(const JsonMap& data) {
    Send("ad_impression", ToAdParameters(data));
}

} // namespace Korvel::Merge
