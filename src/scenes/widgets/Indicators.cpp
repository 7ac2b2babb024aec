/*
 * Builds the small widgets that show a value or the passing of time. Each builder makes its nodes
 * first and then adds a component that is handed references to them, so the pictures and labels
 * must exist before the component. The countdown bar and the countdown clock differ only in the
 * image they fill, and share Countdown; both clocks share ClockFace.
 */
#include "scenes/widgets/Indicators.h"

#include "engine/animation/ShowHide.h"
#include "scenes/theme/Controls.h"
#include "scenes/widgets/Effects.h"

namespace Korvel::Merge::Theme {

namespace {

/// Returns the sector, which starts full.
Ref<Image> ClockFace(Node& root) {
    // Three circles are laid over one another, rim first, so this order must stay. The insets come
    // from the root's width at this moment: with 100 units the dial is inset by 7 and the sector
    // by 16, which leaves it 68 wide. The root therefore needs its size before the call.
    Plate(root, "Rim", Placement::Fill(), "ui/circle", Wood);
    const float width = root.Size().X;
    Plate(root, "Dial", Placement::Fill(Insets::All(width * 0.07f)), "ui/circle", Paper);
    const auto sector = Plate(root, "Progress", Placement::Fill(Insets::All(width * 0.16f)), "ui/circle", Blue)->Get<Image>();
    sector->SetFillDirection(FillDirection::Clockwise);
    return sector;
}

// The same image goes to the slider and to the component, so both work on one picture.
Ref<CronometerComponent> Countdown(Node& root, Ref<Image> fill) {
    return root.Add<CronometerComponent>({.Progress = fill, .Slider = root.Add<Slider>({.Fill = fill})});
}

} // namespace

// Shows the prefix and a zero from the start; the component gets the same prefix for later values.
Ref<CounterText> Counter(Node& parent, std::string name, const Placement& placement, const TextStyle& style,
                         std::string prefix) {
    return Label(parent, std::move(name), placement, prefix + '0', OneLine(style))->GetNode().Add<CounterText>(prefix);
}

Ref<SliderProgress> ProgressBar(Node& parent, std::string name, const Placement& placement, Tone tone, Sprite icon) {
    const auto slider = ValueBar(parent, std::move(name), placement, tone);
    Node& bar = slider->GetNode();
    // The icon is larger than the bar is high: a bar of 40 units gets an icon of 68, which stands
    // out by 14 above and below.
    const float size = bar.Size().Y * 1.7f;
    const auto picture = Icon(bar, "Icon", Placement::At(Anchor::Left, {}, {size, size}), std::move(icon));
    return bar.Add<SliderProgress>(slider, picture);
}

Ref<CronometerComponent> CountdownBar(Node& parent, std::string name, const Placement& placement) {
    const BarParts bar = Bar(parent, std::move(name), placement);
    bar.Fill->SetSprite("ui/capsule");
    return Countdown(bar.Root, bar.Fill);
}

Ref<CronometerComponent> CountdownClock(Node& parent, std::string name, const Placement& placement) {
    Node& root = parent.AddChild(std::move(name), placement);
    return Countdown(root, ClockFace(root));
}

Ref<ClockComponent> Clock(Node& parent, std::string name, const Placement& placement) {
    Node& root = parent.AddChild(std::move(name), placement);
    return root.Add<ClockComponent>(ClockFace(root));
}

Ref<DotAnimation> WaitingLabel(Node& parent, std::string name, const Placement& placement, std::string key,
                               const TextStyle& style) {
    // The label is created empty; its key goes to the DotAnimation and not to a LocalizedText, so
    // that one component writes the text.
    const auto label = Label(parent, std::move(name), placement, {}, OneLine(style));
    return label->GetNode().Add<DotAnimation>({.Title = label, .Key = std::move(key), .Interval = 0.35f});
}

Ref<ShakeComponent> Shakeable(Node& node) {
    // The group has a node of its own, so that hiding it does not take the pointer from what it shakes.
    Node& holder = Unarranged(node.AddChild("Shake"));
    // Merge plays when enabled unless told otherwise, which would set off sparkles as soon as the
    // widget appears.
    Particles::Wiring sparkles = Effects::Merge();
    sparkles.PlaysOnEnable = false;
    holder.SetScale(0.55f);
    const Motion flinch{.Scale = 1.25f, .ShowDuration = 0.45f, .ShowEase = Ease::OutElastic};
    // The node itself is the element. It starts visible and stays active when hidden, so the
    // flinch does not switch off the widget.
    const auto group =
        holder.Add<ShowHide>({.Elements = {{node, flinch}}, .StartsVisible = true, .DeactivatesWhenHidden = false});
    return node.Add<ShakeComponent>(group, holder.Add<Particles>(std::move(sparkles)));
}

} // namespace Korvel::Merge::Theme
