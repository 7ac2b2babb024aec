#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Korvel::Merge {

/// One icon that flies from where something was earned to where it is counted.
class ICollectable {
public:
    using Callback = std::function<void(ICollectable&)>;

    virtual ~ICollectable() = default;

    virtual void SetPosition(Vector2 position) = 0;
    /// Starts the flight. `initialized` follows its first move and `completed` its arrival; either may be empty.
    virtual void Initialize(Vector2 start, Vector2 end, Callback completed, Callback initialized) = 0;
    virtual void SetIcon(Sprite sprite) = 0;
    /// Counts until the icon leaves, so `initialized` can still call it.
    virtual void ChangeEndValue(Vector2 end) = 0;

    /// Gives the icon back to its pool, if it has one.
    void Dismiss();

    /// The seconds that it lingers before it leaves.
    float Delay = 0;
    /// Whether the service dismisses it on arrival.
    bool AutoDestruct = false;
};

/// Shows nothing, and arrives at once.
class DummyCollectable final : public ICollectable, public Object {
public:
    void SetPosition(Vector2) override {}
    void Initialize(Vector2 start, Vector2 end, Callback completed, Callback initialized) override;
    void SetIcon(Sprite) override {}
    void ChangeEndValue(Vector2) override {}
};

} // namespace Korvel::Merge
