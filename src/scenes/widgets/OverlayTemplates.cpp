/*
 * Builds the overlays that lie above the scene, and the pool of particle effects. Each builder
 * assembles a node tree, adds the animation or pool components it needs, and adds the behaviour
 * last, since that takes references to the parts or works beside them on the same node. The
 * builders are independent of one another and return the behaviour, from which the caller can
 * reach the node.
 */
#include "scenes/widgets/OverlayTemplates.h"

#include "engine/animation/ShowHide.h"
#include "framework/pool/PoolManager.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/Labels.h"
#include "widgets/effects/ThemedComponents.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {

using namespace Theme;
using namespace Tweener;

namespace {

/// Over the board and whatever is dragged across it, and under the popups.
constexpr int EffectOrder = 90;

// One name serves as the pool ID and as the name of the built nodes. The effect is passed as a
// function, so each item that is built gets a fresh wiring.
PooledItemData PooledEffect(std::string name, int amount, Particles::Wiring (*effect)()) {
    // The lambda copies the name, and has to be made before the name is moved into the ID below.
    const auto build = [name, effect](Node& parent) {
        Node& node = parent.AddChild(name);
        node.SetSortingOrder(EffectOrder);
        node.Add<Particles>(effect());
        return node.Add<ParticlePooledItem>();
    };
    return {.ID = std::move(name), .Amount = amount, .Prefab = build};
}

} // namespace

Ref<Loading> BuildLoading(Node& parent) {
    Node& root = Backdrop(parent, "Loading");
    Node& spinner = Icon(root, "Spinner", Placement::Centered({170, 170}, {0, 60}), "ui/spinner")->GetNode();
    spinner.Add<TemplatePrepareImage>(ViewSpriteType::LoadingIcon);
    // A full turn ends where it began, so restarting the loop shows no jump. It ignores the time
    // scale, so that the spinner keeps turning while the game's time is slowed or stopped.
    spinner.Add<RotationTweener>(0.0f, -360.0f,
                                 TweenSettings{.Loop = Tween::Endless,
                                               .LoopType = LoopType::Restart,
                                               .PlayOnAwake = true,
                                               .IgnoreTimerScale = true,
                                               .IsLocal = true});
    WaitingLabel(root, "Caption", Placement::Centered({800, 90}, {0, -110}), "Loading/Wait", Outlined(54));
    // The ShowHide sits on the root, so the backdrop, spinner and caption fade as one.
    return root.Add<Loading>(root.Add<ShowHide>({.Elements = {{root, Motion::Fade(0.2f)}}}));
}

Ref<Fade> BuildFade(Node& parent) {
    // The dim colour is made opaque here, because the fade has to cover the scene completely.
    Node& root = Backdrop(parent, "Fade", Dim.WithAlpha(1));
    const auto element = root.Add<ShowHide>({.Elements = {{root, Motion::Fade(0.35f)}}});
    return root.Add<Fade>(root.Add<TransitionComponent>(element));
}

Ref<UI::Alert> BuildAlert(Node& parent) {
    constexpr Vector2 Size{940, 150};
    Node& root = parent.AddChild("Alert", Placement::Fill());
    Node& card = Card(root, "AlertView", Placement::Docked(Anchor::Top, {}, Size));
    const auto icon = Icon(card, "Icon", Placement::At(Anchor::Left, {84, 4}, {88, 88}));
    const auto message = Label(card, "Message", Placement::Fill({152, 12, 32, 20}), {}, Body(40, Ink, TextAlign::Left));
    // The offset runs from 190 to -40. The start is the card's height of 150 plus 40, so that the
    // whole card is clear of its resting place; it must follow Size if that changes. OutBack
    // carries the card slightly past the end before it settles.
    card.Add<AnchoredPositionTweener>(Vector2{0, Size.Y + 40}, Vector2{0, -40},
                                      TweenSettings{.Duration = 0.35f, .Ease = Ease::OutBack});
    return root.Add<UI::Alert>(card.Add<UI::AlertView>(message, icon),
                               UI::AlertModel{.WarningSprite = "⚠️",
                                              .ErrorSprite = "widgets/tick-error",
                                              .InfoSprite = "widgets/information",
                                              .SuccessSprite = "widgets/tick-success"});
}

Ref<SkipButton> BuildSkipButton(Node& parent) {
    const ButtonParts parts = RoundButton(
        parent, "SkipButton", Placement::At(Anchor::TopRight, {-96, -100}, {112, 118}), "ui/arrow-right", Tone::Orange);
    // The caption is a child of the button, so it moves and disappears with it.
    Node& caption =
        Plate(parts.Root, "TextContainer", Placement::At(Anchor::Left, {-216, 2}, {408, 80}), "ui/pill-dark");
    LocalizedLabel(caption, "Label", Placement::Fill({24, 4, 24, 4}), "Skip/Confirm", OneLine(Body(38, White)));
    const auto button = parts.Root->Add<SkipButton>(caption);
    // Deactivated only after the tree and the component are complete; the returned reference is
    // what remains to bring it back.
    parts.Root->SetActive(false);
    return button;
}

Ref<ParticleManager> BuildParticleManager(Node& parent) {
    Node& root = parent.AddChild("ParticleManager", Placement::Fill());
    // The IDs are the names by which effects are known outside, so renaming one breaks its users.
    // They match the function names except for "GlowStars", which plays Renovation. The pool is
    // added before the ParticleManager on the same node.
    root.Add<PoolManager>(
        {.Items = {PooledEffect("Merge", 3, Effects::Merge), PooledEffect("BoardPoof", 1, Effects::BoardPoof),
                   PooledEffect("BubbleExplode", 1, Effects::BubbleExplode),
                   PooledEffect("IceBreak", 4, Effects::IceBreak), PooledEffect("GlowStars", 4, Effects::Renovation),
                   PooledEffect("Confetti", 1, Effects::Confetti)}});
    return root.Add<ParticleManager>();
}

} // namespace Korvel::Merge
