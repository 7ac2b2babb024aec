/*
 * Creates, copies and pictures rewards, and animates their icons flying to a target on the screen.
 * Move and MoveInTurn differ only in the starting delay that they hand to Fly, which works out one
 * departure time for each icon and passes the batch to RewardFlight. The Landed callback then runs
 * OnCompleted before the caller's own callback.
 */
#include "data/rewards/Reward.h"

#include "data/catalogues/CurrencyVisuals.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/IRewardFlight.h"
#include "data/rewards/ItemReward.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioService.h"
#include "framework/serialization/FieldTable.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

namespace {

constexpr float SecondsBetweenIcons = 0.1f;
constexpr float SecondsBetweenRewards = 0.1f;

} // namespace

// Clone creates its copy through this table, so a new RewardType needs an entry here as well.
const KindTable<Reward>& Reward::Kinds() {
    static const KindTable<Reward> kinds{
        {RewardType::Money, New<MoneyReward>},      {RewardType::Energy, New<EnergyReward>},
        {RewardType::Diamonds, New<DiamondReward>}, {RewardType::XP, New<XPReward>},
        {RewardType::Item, New<ItemReward>},        {RewardType::DynamicCurrency, New<DynamicCurrencyReward>},
        {RewardType::Tool, New<ToolReward>},
    };
    return kinds;
}

const FieldTable& Reward::Fields() const {
    static const FieldTable table{
        {"Type", &Reward::Type},
        Field("CurrencyType", "CuT", &Reward::CurrencyType).UnsetIfEmpty(),
        {"Amount", "A", &Reward::Amount},
    };
    return table;
}

std::shared_ptr<Reward> Reward::Clone() const {
    auto copy = Kinds().Create(Type());
    CopyFrom(*copy, *this);
    return copy;
}

std::string Reward::Name() const {
    return StringExtensions::ToLowerInvariant(EnumName(Type()));
}

std::string Reward::Currency() const {
    return CurrencyType.empty() ? EnumName(Type()) : CurrencyType;
}

Sprite Reward::GetIcon() const {
    // A reward sent from outside the game may name a currency that it has no picture of.
    const CurrencyVisualData* visual = CurrencyVisualDataManager::Find(Currency());
    return visual ? visual->Sprite : Sprite();
}

void Reward::Move(Vector2 start, std::string name, std::function<void(Reward&)> callback) {
    Fly(start, std::move(name), Delay, std::move(callback));
}

// With a Delay of 0.5, turn 0 starts at 0.5 seconds and turn 2 at 0.7.
void Reward::MoveInTurn(int turn, Vector2 start, std::function<void(Reward&)> callback) {
    Fly(start, {}, Delay + static_cast<float>(turn) * SecondsBetweenRewards, std::move(callback));
}

// The target's position is read once, at the start. Without a target the icons head for a default
// Vector2. Three icons with a delay of 0 get the delays 0.2, 0.1 and 0, and an Amount of 0 or less
// gives none.
void Reward::Fly(Vector2 start, std::string name, float delay, std::function<void(Reward&)> callback) {
    const Ref<Node> end = End();
    RewardIcons icons{start, end ? end->Position() : Vector2(), std::move(name), GetIcon()};
    // The icon that is created last lies on top of the others, so it leaves first.
    for (int later = Count() - 1; later >= 0; --later)
        icons.Delays.push_back(static_cast<float>(later) * SecondsBetweenIcons + delay);
    icons.Landed = WhileAlive(this, [this, self = KeepAlive(), callback = std::move(callback)] {
        OnCompleted();
        if (callback)
            callback(*this);
    });
    RewardFlight::Current().Fly(std::move(icons));
}

// The shake needs a target, but the sound plays without one too.
void Reward::OnCompleted() {
    if (const Ref<Node> end = End())
        RewardFlight::Current().Shake(*end);
    AudioService::Current().PlayOneShot("HitHud", AudioIndex());
}

} // namespace Korvel::Merge
