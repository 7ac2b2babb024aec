#pragma once

#include "board/collectables/CollectableService.h"
#include "data/rewards/IRewardFlight.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {
class PoolManager;
}

namespace Korvel::Merge {

/// Takes flying icons from its pool, one after another. It is also what rewards fly with.
class CollectableManager : public BaseComponent, public ICollectableService, public IRewardFlight {
public:
    struct Wiring {
        /// What the icons fly on.
        Ref<Node> Canvas;
        /// Without one, they are dummies.
        Ref<PoolManager> Pool;
    };

    explicit CollectableManager(Wiring wiring) : _canvas(wiring.Canvas), _poolManager(wiring.Pool) {}

    Ref<ICollectable> GetCollectable(const std::string& name);

    void Fly(RewardIcons icons) override;
    void Shake(Node& target) override;

private:
    void OnCreated() override { RewardFlight::Initialize(this); }
    Routine OnCollect(CollectRequest request) override;
    Routine Spawn(CollectRequest request);
    void SpawnOne(const CollectRequest& request);

    Ref<Node> _canvas;
    Ref<PoolManager> _poolManager;
    DummyCollectable _dummy;
};

} // namespace Korvel::Merge
