/*
 * Builds the badge's dot and the pop that shows and hides it, wrapped as the transition that
 * AddBadge fetches from the same node.
 */
#include "scenes/meta/BadgeTemplate.h"

#include "engine/animation/ShowHide.h"
#include "framework/transitions/TransitionComponent.h"
#include "scenes/theme/Theme.h"

namespace Korvel::Merge {

Ref<Node> BuildBadgeDot(Node& button, Vector2 offset) {
    using namespace Theme;
    Node& root = button.AddChild("Badge", Placement::At(Anchor::TopRight, offset, {56, 56}));
    Node& dot = Plate(root, "Dot", Placement::Fill(), "ui/badge");
    Label(dot, "Mark", Placement::Fill(), "!", OneLine(Body(38, White)));
    // The root stays active while the dot is hidden, so the component that AddBadge puts there is
    // not switched off with it.
    root.Add<TransitionComponent>(root.Add<ShowHide>({.Elements = {{dot, Motion::Pop()}}, .DeactivatesWhenHidden = false}));
    return root;
}

} // namespace Korvel::Merge
