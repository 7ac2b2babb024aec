/*
 * Checks the layout of the reward card on an event tier, so that an amount never covers the
 * picture of a neighbouring reward.
 */
#include "scenes/widgets/RewardTemplates.h"

#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Merge {
namespace {

// Looks at direct children only and returns the first match, or null if there is none.
Ref<Node> Named(const Node& parent, const std::string& name) {
    for (const Ref<Node>& child : parent.Children()) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

TEST(RewardTemplatesTest, NoAmountOnAnEventTierLiesOnTheOtherRewardsPictures) {
    Application application;
    const auto tier = BuildRewardProgressItem(Scene::Root());
    std::vector<Ref<Node>> slots;
    for (const Ref<Node>& child : Named(tier->GetNode(), "Card")->Children()) {
        if (child->Name() == "Slot")
            slots.push_back(child);
    }
    ASSERT_EQ(slots.size(), 6u);

    // The card holds one, two or three rewards, each number in slots of its own.
    for (const auto& [first, count] : {std::pair{1, 2}, {3, 3}}) {
        for (int amount = first; amount < first + count; ++amount) {
            for (int picture = first; picture < first + count; ++picture) {
                const Rect shown = Named(*slots[amount], "Amount")->Bounds();
                // An amount may lie on its own picture, so equal indices pass.
                EXPECT_TRUE(amount == picture || !shown.Overlaps(Named(*slots[picture], "Icon")->Bounds()))
                    << count << " rewards, the amount of " << amount << " on the picture of " << picture;
            }
        }
    }
}

} // namespace
} // namespace Korvel::Merge
