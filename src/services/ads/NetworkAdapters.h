#pragma once

#include <string>

#include "framework/serialization/Record.h"
#include "services/ads/AdvertisementBehaviour.h"

namespace Korvel::Advertisement {

// The adapters of two networks for the custom provider. They know their units but are not connected to their networks,
// so none of them ever loads.

/// A format's unit on each kind of device.
struct UnitIds {
    std::string Android;
    std::string Ios;

    /// Without the white space around it.
    std::string GetId() const;
};

/// A format that is loaded from one unit.
class UnitBehaviour : public BaseComponent {
public:
    explicit UnitBehaviour(UnitIds unitIds) : _unitIds(std::move(unitIds)) {}

    virtual std::string GetId() const { return _unitIds.GetId(); }

protected:
    /// Warns of a format that has no unit.
    void CheckUnit() const;

private:
    UnitIds _unitIds;
};

struct AdmobConfigurationData : Record {
    const FieldTable& Fields() const override;

    bool IsTest = false;
};

namespace AdmobConfiguration {

/// The catalogue, which is read once.
const AdmobConfigurationData& Instance();

} // namespace AdmobConfiguration

/// A format of the first network, which the configuration can switch to that network's public test unit.
class AdmobBehaviour : public UnitBehaviour {
public:
    using UnitBehaviour::UnitBehaviour;

    std::string GetId() const override;

protected:
    virtual std::string GetTestId() const = 0;
};

class AdmobBanner : public AdmobBehaviour, public IBannerFormat {
public:
    using AdmobBehaviour::AdmobBehaviour;

    void LoadAd() override { CheckUnit(); }
    void DestroyAd() override {}

private:
    void OnCreated() override { CheckUnit(); }
    std::string GetTestId() const override { return "ca-app-pub-3940256099942544/6300978111"; }
};

class AdmobInterstitial : public AdmobBehaviour, public IInterstitialFormat {
public:
    using AdmobBehaviour::AdmobBehaviour;

    void LoadAd() override { CheckUnit(); }
    void ShowAd() override { Opened.Raise(*this); }
    /// Throws: the network has no such call.
    void DestroyAd() override;

private:
    std::string GetTestId() const override { return "ca-app-pub-3940256099942544/1033173712"; }
};

class AdmobRewarded : public AdmobBehaviour, public IRewardedFormat {
public:
    using AdmobBehaviour::AdmobBehaviour;

    void LoadAd() override { CheckUnit(); }
    void ShowAd() override { Opened.Raise(*this); }

private:
    std::string GetTestId() const override { return "ca-app-pub-3940256099942544/5224354917"; }
};

class AdmobAdvertisement : public Advertisement<AdmobBanner, AdmobInterstitial, AdmobRewarded> {};

class ANBanner : public UnitBehaviour, public IBannerFormat {
public:
    using UnitBehaviour::UnitBehaviour;

    void LoadAd() override {}
    void DestroyAd() override {}

private:
    void OnCreated() override { CheckUnit(); }
};

class ANInterstitial : public UnitBehaviour, public IInterstitialFormat {
public:
    using UnitBehaviour::UnitBehaviour;

    void LoadAd() override { CheckUnit(); }
    void ShowAd() override {}
    void DestroyAd() override {}
};

class ANRewarded : public UnitBehaviour, public IRewardedFormat {
public:
    using UnitBehaviour::UnitBehaviour;

    void LoadAd() override { CheckUnit(); }
    void ShowAd() override {}
};

class ANAdvertisement : public Advertisement<ANBanner, ANInterstitial, ANRewarded> {};

} // namespace Korvel::Advertisement
