#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "data/rewards/RewardType.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Engine {
class Node;
}

namespace Korvel::Merge {

/// Something that the player is given. The usual order is Execute(false), which changes the player's data at once,
/// and then Move, which lets the screen catch up. Rewards from the tables are shared: Clone one before changing it.
class Reward : public Record, public Object {
public:
    static constexpr int MaxIcons = 5;

    explicit Reward(int amount = 0) : Amount(amount) {}
    static const KindTable<Reward>& Kinds();
    std::shared_ptr<Reward> Clone() const;

    virtual RewardType Type() const = 0;
    /// The name of the type, in lower case.
    std::string Name() const;
    /// CurrencyType, or the name of the type where that is empty.
    std::string Currency() const;
    /// The picture of its currency, or none for a currency that the game does not picture.
    virtual Sprite GetIcon() const;
    /// How many icons fly.
    int Count() const { return std::min(Amount, MaxIcons); }

    /// Where the icons fly to.
    virtual Ref<Node> End() const { return _end; }
    void SetEnd(Ref<Node> end) { _end = std::move(end); }

    /// Whether Execute would give what it says: nothing negative, and nothing that this game does not know.
    virtual bool IsPayable() const { return Amount >= 0; }
    /// With `isCompleted`, no icons will fly, so the display shows the new value at once.
    void Execute(bool isCompleted) { OnExecuted(isCompleted); }
    /// Takes an executed reward back.
    virtual void Cancel() {}
    /// Flies the icons, as the pooled template `name` if one is given, and calls back for each one that lands.
    void Move(Vector2 start, std::string name = {}, std::function<void(Reward&)> callback = {});

    /// The same for one of a list, which leaves a moment after the one before it. Delay stays as it is.
    void MoveInTurn(int turn, Vector2 start, std::function<void(Reward&)> callback = {});

    const FieldTable& Fields() const override;

    std::string CurrencyType;
    int Amount;
    /// The seconds before the first icon leaves.
    float Delay = 0;

protected:
    virtual void OnExecuted(bool /*isCompleted*/) {}
    /// An icon has landed.
    virtual void OnCompleted();
    /// Which clip of the landing sound plays.
    virtual int AudioIndex() const { return 3; }

private:
    void Fly(Vector2 start, std::string name, float delay, std::function<void(Reward&)> callback);

    Ref<Node> _end;
};

/// Marks the rewards that are a currency.
struct ICurrencyReward {};

/// The currency of a timed event. It has no counter: the event that hands it out does the counting, and outside its
/// event it pays nothing.
class DynamicCurrencyReward : public Reward, public ICurrencyReward {
public:
    using Reward::Reward;
    RewardType Type() const override { return RewardType::DynamicCurrency; }
};

} // namespace Korvel::Merge
