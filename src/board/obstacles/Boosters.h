#pragma once

#include <vector>

#include "board/obstacles/BubbleObstacle.h"
#include "board/obstacles/CooldownObstacle.h"
#include "board/obstacles/Covers.h"
#include "board/obstacles/ItemObstacle.h"
#include "board/obstacles/LockedObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "framework/grid/Coord.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

class GameMode;
struct GameModeMatchedEventArgs;

class IBooster {
public:
    virtual ~IBooster() = default;
    virtual void Execute(Ref<Item> item) = 0;
};

/// Frees the obstacles of one kind. Every release but that by an obstacle's own clock goes through one.
class Booster : public Object, public IBooster {
public:
    explicit Booster(Ref<GameMode> mode) : _mode(std::move(mode)) {}

protected:
    GameMode& Mode() const;

private:
    Ref<GameMode> _mode;
};

/// Stands in for a booster that does not exist.
class NullObstacleBooster : public Booster {
public:
    using Booster::Booster;

    void Execute(Ref<Item>) override;
};

/// Frees the item that it is given, if its obstacle is a T.
template <class T>
class BoardItemBooster : public Booster {
public:
    using Booster::Booster;

    static Ref<T> GetObstacle(Ref<Item> item) { return item ? ObstacleManager::GetObstacle(*item).As<T>() : nullptr; }

    void Execute(Ref<Item> item) override {
        if (const Ref<T> obstacle = GetObstacle(item))
            obstacle->Remove();
    }
};

using CooldownObstacleBooster = BoardItemBooster<CooldownObstacle>;
using LockedObstacleBooster = BoardItemBooster<LockedObstacle>;
using DuplicateObstacleBooster = BoardItemBooster<BubbleObstacle>;
using ItemObstacleBooster = BoardItemBooster<ItemObstacle>;

/// Breaks the covers on the four sides of every merge.
class DisabledItemObstacleBooster : public BoardItemBooster<DisabledItemObstacle> {
public:
    explicit DisabledItemObstacleBooster(Ref<GameMode> mode);

    /// Around the item.
    void Execute(Ref<Item> item) override;

private:
    void FreeAround(Coord coord);
    void GameMode_Matched(GameMode&, const GameModeMatchedEventArgs& args);
};

/// Whenever the board opens, throws stars from the experience bar at the covers whose level the player has reached.
class LevelItemObstacleBooster : public BoardItemBooster<LevelItemObstacle> {
public:
    explicit LevelItemObstacleBooster(Ref<GameMode> mode);

    /// On every cover that is due, whatever the item.
    void Execute(Ref<Item> = nullptr) override;

private:
    bool IsAvailable() const;
    void Transition_ShowStarted();
    void Star_Landed(Ref<LevelItemObstacle> cover);

    OrderedMap<int, std::vector<Ref<LevelItemObstacle>>> _obstacles;
    /// The stars that are still in the air.
    int _obstacleCount = 0;
};

} // namespace Korvel::Merge
