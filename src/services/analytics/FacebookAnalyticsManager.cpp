#include "services/analytics/FacebookAnalyticsManager.h"

#include "data/config/DataService.h"
#include "data/settings/IGameSettings.h"
#include "engine/device/Device.h"
#include "engine/sdk/ISocialEvents.h"
#include "engine/sdk/Sdk.h"
#include "services/analytics/AdParameters.h"
#include "services/analytics/Milestones.h"

namespace Korvel::Merge {

namespace {

/// One of the service's own events or parameters, which it spells differently on each platform.
struct StandardName {
    operator std::string() const { return Device::Platform() == "Android" ? Android : Elsewhere; }

    const char* Android;
    const char* Elsewhere;
};

constexpr StandardName AchievedLevel{"EVENT_NAME_ACHIEVED_LEVEL", "FBSDKAppEventNameAchievedLevel"};
constexpr StandardName ActivateApp{"EVENT_NAME_ACTIVATED_APP", "FBSDKAppEventNameActivatedApp"};
constexpr StandardName CompleteTutorial{"EVENT_NAME_COMPLETED_TUTORIAL", "FBSDKAppEventNameCompletedTutorial"};
constexpr StandardName InAppAdClick{"EVENT_NAME_AD_CLICK", "FBSDKAppEventNameAdClick"};
constexpr StandardName InAppAdImpression{"EVENT_NAME_AD_IMPRESSION", "FBSDKAppEventNameAdImpression"};
constexpr StandardName AdTypeParameter{"EVENT_PARAM_AD_TYPE", "FBSDKAppEventParameterNameAdType"};
constexpr StandardName SuccessParameter{"EVENT_PARAM_SUCCESS", "FBSDKAppEventParameterNameSuccess"};
constexpr StandardName LevelParameter{"EVENT_PARAM_LEVEL", "FBSDKAppEventParameterNameLevel"};

ISocialEvents& Service() {
    return Sdk::Get<ISocialEvents>();
}

} // namespace

void FacebookAnalyticsManager::OnCreated() {
    Activate([] { Service().LogAppEvent(ActivateApp, {}); });
}

void FacebookAnalyticsManager::OnApplicationPause(bool isPaused) {
    if (!isPaused)
        Activate({});
}

void FacebookAnalyticsManager::Activate(Action completed) {
    const auto activate = [completed = std::move(completed)] {
        Service().ActivateApp();
        CallIfSet(completed);
    };
    if (Service().IsInitialized())
        activate();
    else
        Service().Initialize(activate);
}

bool FacebookAnalyticsManager::LogEvent(const std::string& key) {
    if (!Service().IsInitialized() || !Milestones::IsListed(key))
        return false;
    Service().LogAppEvent(key, {});
    return true;
}

void FacebookAnalyticsManager::OnGameStarted() {
    LogEvent(Milestones::Retention());
}

void FacebookAnalyticsManager::OnRewardedVideosCompleted(int count) {
    LogEvent(Milestones::Videos(count));
}

void FacebookAnalyticsManager::OnLevelCompleted(int level) {
    if (LogEvent(Milestones::Level(level)))
        Service().LogAppEvent(AchievedLevel, {{LevelParameter, level}});
}

void FacebookAnalyticsManager::OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial) {
    if (tutorial == AnalyticsTracker::Tutorial::Step10_MergeOnPan)
        Service().LogAppEvent(CompleteTutorial, {{SuccessParameter, 1}});
}

void FacebookAnalyticsManager::OnRewardedVideoAdShowed() {
    Service().LogAppEvent(InAppAdClick, {{AdTypeParameter, "reward_video"}});
}

void FacebookAnalyticsManager::OnAdRevenued(const JsonMap& data) {
    Service().LogAppEvent(InAppAdImpression, ToAdParameters(data));
}

void FacebookAnalyticsManager::OnPurchaseCompleted(const PurchasedProduct& product) {
    if (DataService::Current().GameSettings().IsFacebookPurchaseEvent())
        Service().LogPurchase(product.PriceInHundredths / 100.0, product.CurrencyCode, {{"packageName", "KorvelMerge"}});
}

} // namespace Korvel::Merge
