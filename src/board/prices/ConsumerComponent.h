#pragma once

#include <memory>

#include "data/prices/Consumer.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Tweener {
class TweenerComponent;
}

namespace Korvel::Merge {

/// The price badge of a producer. Locking it is how obstacles stop production.
class ConsumerComponent : public BaseComponent {
public:
    struct Wiring {
        /// Its node is hidden while the badge is locked.
        Ref<Tweener::TweenerComponent> Badge;
        /// The part of the badge that a free price leaves out, and the picture on it.
        Ref<Node> Plate;
        Ref<Image> Icon;
        Ref<Node> Particle;
    };

    explicit ConsumerComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Without a price it is free.
    void Initialize(bool locked, std::shared_ptr<Consumer> consumer);
    const std::shared_ptr<Consumer>& GetConsumer() const { return _consumer; }

    bool Locked() const;
    void SetLocked(bool locked);
    bool IsAvailable() const { return !Locked(); }

    /// While it is locked, neither callback is called.
    void Execute(Consumer::Success success, Action failed = {});
    Ref<Component> GetPopup() const { return _consumer->GetPopup(); }
    /// Offers what the player is short of, if the kind of price has such an offer.
    void ShowPopup() const;

private:
    Wiring _wiring;
    std::shared_ptr<Consumer> _consumer;
};

/// An item that has a price badge.
class IConsuming {
public:
    virtual ~IConsuming() = default;
    virtual ConsumerComponent& GetConsumer() const = 0;
};

} // namespace Korvel::Merge
