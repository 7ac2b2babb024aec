/*
 * Sets up the pool of flying icons and the manager that draws on it. The pool gets a builder
 * function for each kind, keyed by name, and the manager gets the pool, so the pool is added
 * first.
 */
#include "scenes/board/CollectableTemplates.h"

#include "board/collectables/Collectables.h"
#include "framework/pool/PoolManager.h"
#include "scenes/theme/Theme.h"

namespace Korvel::Merge {
namespace {

Ref<Component> BuildRewardCollectable(Node& parent) {
    const auto root = parent.AddChild("RewardCollectable");
    // Insets of 26 on each side make this icon 24 units smaller than the board item's, whose
    // insets are 14, on a root of equal size.
    return root->Add<RewardCollectable>({.Icon = Theme::Icon(root, "Icon", Placement::Fill(Insets::All(26)))});
}

Ref<Component> BuildBoardItemCollectable(Node& parent) {
    const auto root = parent.AddChild("BoardItemCollectable");
    return root->Add<BoardItemCollectable>(Theme::Icon(root, "Icon", Placement::Fill(Insets::All(14))));
}

} // namespace

Ref<CollectableManager> BuildCollectableManager(Node& layer) {
    const auto root = layer.AddChild("CollectableManager", Placement::Fill());
    const auto pool = root->Add<PoolManager>({.Items = {{"RewardCollectable", 20, BuildRewardCollectable},
                                                        {"BoardItemCollectable", 3, BuildBoardItemCollectable}}});
    return root->Add<CollectableManager>({.Canvas = root, .Pool = pool});
}

} // namespace Korvel::Merge
