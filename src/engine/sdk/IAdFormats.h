#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/sdk/IAdMediation.h"

namespace Korvel::Engine {

/// The mediation service with all three of its formats, as the publisher's client drives it. The game itself needs
/// only IAdMediation. Every report comes on a later frame than its call.
class IAdFormats {
public:
    enum class FullScreen { Interstitial, Rewarded };
    enum class BannerPosition { TopCenter, BottomCenter };

    struct Reports {
        Event<const AdInfo&> Loaded, LoadFailed, Hidden, ReceivedReward, RevenuePaid;
    };

    virtual ~IAdFormats() = default;

    Reports Banner, Interstitial, Rewarded;

    virtual void Initialize(const std::string& key, Action completed) = 0;

    virtual void Load(FullScreen format, const std::string& unit) = 0;
    virtual bool IsReady(FullScreen format, const std::string& unit) const = 0;
    virtual void Show(FullScreen format, const std::string& unit, const std::string& placement,
                      const std::string& customData) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void ShowBanner(const std::string& unit, const std::string& placement, Color background) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
};

} // namespace Korvel::Engine
