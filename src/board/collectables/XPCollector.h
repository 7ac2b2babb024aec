#pragma once

#include "data/rewards/ICollector.h"
#include "framework/core/BaseComponent.h"
#include "framework/messages/EventAggregator.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class AnimatedValue;
class PlayerProfile;
class Progress;
class UIButton;

/// The player's level and avatar, and the experience towards the next level.
class XPCollector : public BaseComponent, public ICollector, public ISubscriber<Ref<PlayerProfile>> {
public:
    struct Wiring {
        Ref<Node> Pivot;
        Ref<Text> Level;
        Ref<Image> Avatar;
        Ref<Merge::Progress> Progress;
        Ref<Merge::AnimatedValue> AnimatedValue;
        Ref<UIButton> Button;
    };

    Event<> Click;
    /// With every value that the bar passes on its way.
    Event<int> ValueChanged;

    explicit XPCollector(Wiring wiring) : _wiring(std::move(wiring)) {}

    int Level() const;
    int Value() const;
    int Min() const;
    int Max() const;
    Ref<Node> Pivot() const override { return _wiring.Pivot; }

    void Prepare(int level, int min, int max, int value);
    /// Stops at the end of the bar.
    void SetValue(int value, bool animated) override;

private:
    void OnCreated() override;
    void OnReceiveMessage(const Ref<PlayerProfile>& profile) override;
    void AnimatedValue_Changed(int value);

    Wiring _wiring;
};

} // namespace Korvel::Merge
