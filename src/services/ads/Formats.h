#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/core/Debugger.h"

namespace Korvel::Advertisement {

/// One format of advert from one network. T is the interface of the format.
template <class T>
class IFormat {
public:
    virtual ~IFormat() = default;

    Event<T&> Loaded;
    Event<T&> Opened;
    /// These two come with the network's message.
    Event<T&, const std::string&> LoadFailed;
    Event<T&, const std::string&> ShowFailed;

    virtual void LoadAd() = 0;
};

class IBannerFormat : public IFormat<IBannerFormat> {
public:
    virtual void DestroyAd() = 0;
};

class IInterstitialFormat : public IFormat<IInterstitialFormat> {
public:
    Event<IInterstitialFormat&> Closed;

    virtual void ShowAd() = 0;
    virtual void DestroyAd() = 0;
};

class IRewardedFormat : public IFormat<IRewardedFormat> {
public:
    Event<IRewardedFormat&> Rewarded;
    Event<IRewardedFormat&> Closed;

    virtual void ShowAd() = 0;
};

// These stand in for a format that a network lacks. They log each call, and never load.

class DummyBannerFormat final : public IBannerFormat, public Object {
public:
    void LoadAd() override { Debugger::Log("DummyBannerFormat - LoadAd"); }
    void DestroyAd() override { Debugger::Log("DummyBannerFormat - DestroyAd"); }
};

class DummyInterstitialFormat final : public IInterstitialFormat, public Object {
public:
    void LoadAd() override { Debugger::Log("DummyInterstitialFormat - LoadAd"); }
    void ShowAd() override { Debugger::Log("DummyInterstitialFormat - ShowAd"); }
    void DestroyAd() override { Debugger::Log("DummyInterstitialFormat - DestroyAd"); }
};

class DummyRewardedFormat final : public IRewardedFormat, public Object {
public:
    void LoadAd() override { Debugger::Log("DummyRewardedFormat - LoadAd"); }
    void ShowAd() override { Debugger::Log("DummyRewardedFormat - ShowAd"); }
};

} // namespace Korvel::Advertisement
