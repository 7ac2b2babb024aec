#pragma once

#include "scenes/theme/Theme.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/progress/RewardProgress.h"

namespace Korvel::Merge {

/// A square tile with the icon and the amount.
Ref<RewardComponent> BuildRewardView(Node& parent, float size, Sprite plate = "ui/inset");
/// Registers the views of the quest (190 units), shop (210), offer (150) and inbox (110) contexts.
void RegisterRewardTemplates();

/// One centred row, which shrinks when its rewards are too many for its width.
Ref<RewardsContainer> BuildRewardsRow(Node& parent, std::string name, const Placement& placement, float spacing = 24);
/// Centred rows of cells, as high as they need to be.
Ref<RewardsContainer> BuildRewardsGrid(Node& parent, std::string name, float width, float cellSize = 190);

/// One tier, with a RewardProgressItemInitializer for up to three rewards.
Ref<RewardProgressItem> BuildRewardProgressItem(Node& parent);
/// A track that scrolls sideways, best 340 units high.
Ref<RewardProgress> BuildRewardProgress(Node& parent, const Placement& placement,
                                        Template<RewardProgressItem> item = BuildRewardProgressItem);

} // namespace Korvel::Merge
