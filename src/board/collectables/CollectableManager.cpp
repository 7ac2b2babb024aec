/*
 * Sends icons flying across the canvas one after another. A request runs as a routine on the
 * manager, which takes an icon from the pool, starts its flight and pauses before the next. Fly
 * turns a reward's icons into such a request, with one delay for each.
 */
#include "board/collectables/CollectableManager.h"

#include "board/collectables/Collectables.h"
#include "engine/scene/Node.h"
#include "framework/pool/PoolManager.h"
#include "framework/routines/Yielders.h"
#include "widgets/effects/ShakeComponent.h"

namespace Korvel::Merge {

Ref<ICollectable> CollectableManager::GetCollectable(const std::string& name) {
    if (!_poolManager)
        return _dummy;
    const auto collectable = _poolManager->Get<FlyingCollectable>(name);
    Node& node = collectable->GetNode();
    node.SetScale(1);
    node.SetParent(_canvas, Keep::Local);
    node.SetAsLastSibling();
    return collectable;
}

Routine CollectableManager::OnCollect(CollectRequest request) {
    // On the manager, so that every icon is sent even if the caller goes in the meantime.
    const RoutineHandle spawning = StartRoutine(Spawn(std::move(request)));
    // Waits for the spawning alone: icons may still be in the air when this ends.
    co_await spawning;
}

Routine CollectableManager::Spawn(CollectRequest request) {
    for (int index = 0; index < request.Count; ++index) {
        SpawnOne(request);
        co_await Yielders::Get(0.01f);
    }
}

void CollectableManager::SpawnOne(const CollectRequest& request) {
    const auto arrive = [completed = request.Completed](ICollectable& arrived) {
        if (arrived.AutoDestruct)
            arrived.Dismiss();
        if (completed)
            completed(arrived);
    };
    const Ref<ICollectable> collectable = GetCollectable(request.Name);
    // Must come before Initialize, because a reward icon scatters from where its node stands and
    // ignores the start it is given.
    collectable->SetPosition(request.Start);
    collectable->Initialize(request.Start, request.End, arrive, request.Initialized);
    // A delay set here still counts for a flying icon, which reads it when its opening leg ends.
    if (request.Created)
        request.Created(collectable);
}

void CollectableManager::Fly(RewardIcons icons) {
    // The index lives in the callback and moves on with each icon. Count is the number of delays,
    // so three delays are read at 0, 1 and 2.
    auto dress = [icon = icons.Icon, delays = icons.Delays, index = 0](ICollectable& collectable) mutable {
        collectable.Delay = delays[index++];
        collectable.SetIcon(icon);
    };
    StartRoutine(Collect<RewardCollectable>({
        .Start = icons.Start,
        .End = icons.End,
        .Name = icons.Name,
        .Count = static_cast<int>(icons.Delays.size()),
        .Completed = [landed = icons.Landed](ICollectable&) { landed(); },
        .Created = dress,
    }));
}

void CollectableManager::Shake(Node& target) {
    if (const auto shake = target.Get<ShakeComponent>())
        shake->Execute();
}

} // namespace Korvel::Merge
