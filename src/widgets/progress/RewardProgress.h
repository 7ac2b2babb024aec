#pragma once

#include <vector>

#include "data/events/GameEventData.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "widgets/progress/RewardProgressItem.h"
#include "widgets/progress/SliderData.h"

namespace Korvel::Engine {
class ScrollView;
}

namespace Korvel::Merge {

/// The track of an event's tiers. It scrolls to the current one whenever it is enabled.
class RewardProgress : public BaseUIComponent {
public:
    struct Wiring {
        /// Without it only the placed items show.
        Template<RewardProgressItem> Prefab;
        Ref<Node> ProgressParent;
        std::vector<Ref<RewardProgressItem>> Items;
        /// Takes the number of the tier that has been reached.
        Ref<SliderData> Slider;
        /// Optional.
        Ref<ScrollView> ScrollRect;
    };

    explicit RewardProgress(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// `rewards` holds the stored RewardProgressState of each tier; one that is missing has not been reached.
    void Initialize(std::vector<ProgressData> progress, const std::vector<int>& rewards, bool isCompleted);
    /// How a tier is shown, which during the event also marks the one being worked on.
    static RewardProgressState GetState(const std::vector<int>& rewards, std::size_t tier, bool isCompleted);

    const std::vector<ProgressData>& Progress() const { return _progress; }
    const std::vector<Ref<RewardProgressItem>>& Items() const { return _wiring.Items; }
    Ref<SliderData> Slider() const { return _wiring.Slider; }

private:
    void OnEnabled() override;
    Routine ScrollToCurrent();

    Wiring _wiring;
    std::vector<ProgressData> _progress;
    Tween _tweener;
};

} // namespace Korvel::Merge
