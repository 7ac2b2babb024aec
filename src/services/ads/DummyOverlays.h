#pragma once

#include "framework/adverts/IAdvertisement.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Button;
class Text;
}

namespace Korvel::Advertisement {

/// The test provider's banner.
class DummyBanner : public BaseUIComponent {
public:
    Event<> Click;

    explicit DummyBanner(Ref<Button> button) : _button(button) {}

private:
    void OnCreated() override;

    Ref<Button> _button;
};

/// A full-screen test advert that counts down in real time, and ends when it is closed.
class DummyCountdown : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Text> TimeText;
        Ref<Button> CloseButton;
    };

protected:
    DummyCountdown(const Wiring& wiring, float interval) : _wiring(wiring), _time(interval) {}

    void OnCreated() override;
    virtual void OnCompleted() {}
    virtual void OnClosed(bool isCompleted) = 0;

    Wiring _wiring;

private:
    void OnUpdate() override;

    float _time;
    bool _isCompleted = false;
};

/// Can be closed only after its countdown.
class DummyInsterstitial : public DummyCountdown {
public:
    Event<InterstitialResult> Closed;

    explicit DummyInsterstitial(const Wiring& wiring, float interval = 5) : DummyCountdown(wiring, interval) {}

private:
    void OnCreated() override;
    void OnCompleted() override;
    void OnClosed(bool) override { Closed.Raise(InterstitialResult::Closed); }
};

/// Rewards only those who close it after its countdown.
class DummyRewardedVideo : public DummyCountdown {
public:
    Event<RewardedResult> Closed;

    explicit DummyRewardedVideo(const Wiring& wiring, float interval = 8) : DummyCountdown(wiring, interval) {}

private:
    void OnClosed(bool isCompleted) override {
        Closed.Raise(isCompleted ? RewardedResult::Rewarded : RewardedResult::Closed);
    }
};

} // namespace Korvel::Advertisement
