#pragma once

#include <functional>
#include <optional>

#include "engine/sdk/IAdMediation.h"

namespace Korvel::Backend {

/// Stands in for the mediation service. It has a video whenever the device is online, and lets the host show it.
class LocalAdMediation : public IAdMediation, public Object {
public:
    /// Covers the screen, and when that is over says whether the player stayed to the end.
    using Presenter = std::function<void(std::function<void(bool wasWatched)> ended)>;

    explicit LocalAdMediation(Presenter present) : _present(std::move(present)) {}

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void LoadRewardedAd(const std::string& unit) override;
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override;
    void ShowMediationDebugger() override;

private:
    void ReportEnd(const AdInfo& advert, bool wasWatched);

    Presenter _present;
    std::optional<AdInfo> _loaded;
};

} // namespace Korvel::Backend
