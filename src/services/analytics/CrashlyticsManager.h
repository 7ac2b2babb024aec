#pragma once

#include <string>

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// The sink that leaves a trail in the crash reporter's log, so that a report shows what the player did last.
class CrashlyticsManager : public BaseComponent {
public:
    void OnQuestCompleted(const std::string& map, int index);
    void OnRewardedVideosCompleted(int count);
    void OnMapCompleted(const std::string& map, int mapIndex);
    void OnStoreOpenned() { Leave("StoreOpenned"); }
    void OnScreenChanged(const std::string& name) { Leave("Screen_" + name); }
    void OnPopupOpened(const std::string& name) { Leave("Popup_" + name); }
    void OnFlashSaleRewardedRefreshed() { Leave("FlashSaleRewardedRefreshed"); }
    void OnRewardedWatched(const std::string& name) { Leave("RewardedWatched_" + name); }

private:
    /// The line is lost while the app-analytics platform is not ready.
    static void Leave(const std::string& line);
};

} // namespace Korvel::Merge
