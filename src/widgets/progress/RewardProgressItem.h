#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class Reward;
enum class RewardProgressState;

/// The frame and the mark of one tier on the track.
class RewardProgressItem : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Image> Tick;
        Sprite TickSuccess;
        Sprite TickError;
        /// These two are optional. A tier that is still out of reach has the active sprites.
        Ref<Image> ImageBG;
        Ref<Image> ImageCount;
        Sprite ActiveBG;
        Sprite PassiveBG;
        Sprite ActiveCount;
        Sprite PassiveCount;
    };

    explicit RewardProgressItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(RewardProgressState state, bool tick, bool isCompleted);

private:
    Wiring _wiring;
};

/// The place of one reward of a tier.
struct RewardProgressItemData {
    Ref<Image> Icon;
    Ref<Text> Amount;
};

/// The layout of a tier with a certain number of rewards.
struct RewardProgressItemDataList {
    std::vector<RewardProgressItemData> Datas;
    std::vector<Ref<Node>> HideItems;
};

/// Writes a tier's number and rewards.
class RewardProgressItemInitializer : public BaseComponent {
public:
    /// The first pattern is for one reward, the second for two, and so on.
    RewardProgressItemInitializer(Ref<Text> count, std::vector<RewardProgressItemDataList> rewardPatterns)
        : _count(count), _rewardPatterns(std::move(rewardPatterns)) {}

    void Initialize(int count, const std::vector<std::shared_ptr<Reward>>& rewards);

private:
    Ref<Text> _count;
    std::vector<RewardProgressItemDataList> _rewardPatterns;
};

/// The two texts of a tier of a character's event.
class NirelleRewardProgressItem : public BaseComponent {
public:
    NirelleRewardProgressItem(Ref<Text> amount, Ref<Text> count) : _amount(amount), _count(count) {}

    const std::string& Amount() const;
    void SetAmount(std::string text);
    const std::string& Count() const;
    void SetCount(std::string text);

private:
    Ref<Text> _amount;
    Ref<Text> _count;
};

} // namespace Korvel::Merge
