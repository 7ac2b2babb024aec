/*
 * Takes coins from a pool and gives them back, to fix what happens to an instance and when. The
 * items of the fixture differ in amount, in growth and in being disabled, and a coin counts its
 * own releases.
 */
#include "framework/pool/PooledComponent.h"

#include "framework/FrameworkTest.h"

namespace Korvel {
namespace {

struct Coin : PooledUIComponent {
    void OnReleased(PoolManager&) override { ++Releases; }

    int Releases = 0;
};

Ref<Coin> BuildCoin(Node& parent) {
    return parent.AddChild("Coin")->Add<Coin>();
}

class PoolTest : public FrameworkTest {
protected:
    Ref<PoolManager> _pool = Spawn<PoolManager>(PoolManager::Wiring{{
        {.ID = "Growing", .Amount = 2, .Prefab = BuildCoin},
        {.ID = "Fixed", .Amount = 1, .Prefab = BuildCoin, .Expand = false},
        {.ID = "Empty", .Amount = 0, .Prefab = BuildCoin},
        {.ID = "Disabled", .Amount = 1, .Prefab = BuildCoin, .Disable = true},
    }});
};

TEST_F(PoolTest, ADestructedInstanceIsReleasedFirstAndComesBackAlive) {
    _pool->Get("Growing");
    const auto second = _pool->Get<Coin>("Growing");
    second->GetNode().SetParent(Scene::Root());
    // The count is read when the event fires, so "releases:1" shows that OnReleased ran before
    // Destructed.
    second->Destructed.Subscribe([&] { Note("releases:" + std::to_string(second->Releases))(); });
    second->Destruct();
    _app.Step();
    EXPECT_EQ(TakeTrace(), "releases:1 ");
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(second->GetNode().Parent(), &_pool->GetNode());

    // Both prepared coins had been taken, so the returned one is the only one free, and it is
    // reused before the pool grows.
    EXPECT_EQ(_pool->Get<Coin>("Growing"), second);
    EXPECT_TRUE(second->GetNode().IsActive() && !second->IsDestroyed());
}

TEST_F(PoolTest, GrowsOnlyWhereAllowedAndKnowsOnlyWhatItMade) {
    _pool->Initialize();
    // Two Growing and one Fixed make 3, while Empty and Disabled add none.
    EXPECT_EQ(_pool->GetNode().ChildCount(), 3);
    for (int taken = 0; taken < 3; ++taken)
        EXPECT_TRUE(_pool->Get("Growing"));
    const auto only = _pool->Get<Coin>("Fixed");
    EXPECT_FALSE(_pool->Get<Coin>("Fixed"));
    for (const char* id : {"Empty", "Disabled", "Unknown"})
        EXPECT_THROW(_pool->Get(id), std::out_of_range);

    _pool->AllRelease();
    // A second release of what is already back must not count again.
    _pool->AllRelease();
    EXPECT_EQ(only->Releases, 1);
    EXPECT_THROW(_pool->Get<PooledComponent>("Fixed"), std::bad_cast);
}

TEST_F(PoolTest, AnInstanceAndItsPoolMayEachOutliveTheOther) {
    _pool->Get<Coin>("Growing")->GetNode().DestroyNow();
    const auto survivor = _pool->Get<Coin>("Growing");
    // Moved out of the pool's node, the coin is not destroyed with it. With no pool to go back to,
    // Destruct then removes it for good.
    survivor->GetNode().SetParent(Scene::Root());
    _pool->GetNode().DestroyNow();
    survivor->Destruct();
    _app.Step();
    EXPECT_FALSE(survivor);
}

} // namespace
} // namespace Korvel
