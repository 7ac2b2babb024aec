/*
 * Turns the theme's button pictures into working buttons. Each builder makes the parts, adds what
 * goes on the face, and calls Clickable, which puts the button component on the root and then
 * replaces the press animation. The price buttons and the switch take all inner sizes from the
 * size of the root, read once while building, so the placement must give the final size.
 */
#include "scenes/widgets/Buttons.h"

#include "scenes/theme/ButtonFace.h"
#include "widgets/buttons/UIButtonAnimationComponent.h"

namespace Korvel::Merge::Theme {

// Clickable calls this once per button; a second call would add a second animation component.
void AnimatePress(const ButtonParts& parts) {
    // The face goes on greying out, but leaves its scale to the new animation.
    parts.Button->PressedChanged.Unsubscribe(parts.Face->Get<ButtonFace>().Get());
    parts.Root->Add<UIButtonAnimationComponent>(parts.Face);
}

Ref<UIButton> ActionButton(Node& parent, std::string name, const Placement& placement, std::string key, Tone tone) {
    const ButtonParts parts = TextButton(parent, std::move(name), placement, {}, tone);
    Localize(parts.Label, std::move(key));
    return Clickable(parts);
}

Ref<UIButton> CloseButton(Node& parent, const Placement& placement) {
    return Clickable(RoundButton(parent, "CloseButton", placement, "ui/cross", Tone::Red));
}

// At the default 400 x 136 the icon is 73.4 wide, the gap 10.9 and the font 57.1, and the label
// may take 400 - 73.4 - 49 = 277.6. The bottom inset of 0.14 of the height lifts the row, to
// centre it on the raised part of the face.
Ref<TextImageConsumerButton> PriceButton(Node& parent, std::string name, const Placement& placement,
                                         std::string captionKey) {
    const ButtonParts parts = PictureButton(parent, std::move(name), placement, ButtonSprite(Tone::Green));
    const Vector2 size = parts.Root->Size();
    const float iconSize = size.Y * 0.54f;
    Node& row = Row(parts.Face, "Price", Placement::Fill({0, 2, 0, size.Y * 0.14f}), size.Y * 0.08f);
    const auto icon = Icon(row, "Icon", Sized(iconSize, iconSize));
    const auto label = InlineLabel(row, "Label", {}, Outlined(size.Y * 0.42f), size.X - iconSize - size.Y * 0.36f);
    const auto caption = label->GetNode().Add<LocalizedText>(Localization::UI_TEXT, "");
    return Clickable<TextImageConsumerButton>(parts, parts.Background, caption, std::move(captionKey), icon);
}

// On a button 100 high the icon is 60 x 60 and sits 6 above the centre.
Ref<ImageConsumerButton> PriceIconButton(Node& parent, std::string name, const Placement& placement) {
    const ButtonParts parts = PictureButton(parent, std::move(name), placement, ButtonSprite(Tone::Green));
    const float height = parts.Root->Size().Y;
    const auto icon =
        Icon(parts.Face, "Icon", Placement::Centered(Vector2{height, height} * 0.6f, {0, height * 0.06f}));
    return Clickable<ImageConsumerButton>(parts, parts.Background, icon);
}

// At 190 x 90 the knob is 63 wide and its centre moves between -50 and 50. Switched on, its inner
// edge is at 18.5, so the caption has the 113.5 from -95 to there, less 10.8 at either end, and is
// centred at -38.25. The formulas for room and for the caption's position depend on each other.
Ref<SwitchButton> Switch(Node& parent, std::string name, const Placement& placement, std::string captionKey) {
    const ButtonParts parts = PictureButton(parent, std::move(name), placement, ButtonSprite(Tone::Grey));
    const Vector2 size = parts.Root->Size();
    const Vector2 knobSize{size.Y * 0.7f, size.Y * 0.74f};
    const float lift = size.Y * 0.06f;
    // The caption fills what the knob leaves, but for a margin at either end.
    const float margin = size.Y * 0.12f;
    const float room = size.X - (size.Y + knobSize.X) / 2;
    const auto caption = Label(parts.Face, "Label", Placement::Centered({room - 2 * margin, size.Y * 0.7f}), {},
                               OneLine(Outlined(size.Y * 0.36f)));
    const Ref<Node> knob = Plate(parts.Face, "Knob", Placement::Centered(knobSize), "ui/round-cream");
    Clickable(parts);

    const auto button = parts.Root->Add<SwitchButton>({.Toggle = parts.Background,
                                                       .ActiveSprite = ButtonSprite(Tone::Green),
                                                       .InactiveSprite = ButtonSprite(Tone::Grey)});
    // Captures by value, because it is kept as a handler after this function has returned.
    const auto arrange = [=](bool isOn) {
        const float side = isOn ? 1 : -1;
        knob->SetAnchoredPosition({side * (size.X - size.Y) / 2, lift});
        caption->GetNode().SetAnchoredPosition({-side * (size.Y + knobSize.X) / 4, lift});
    };
    // Places knob and caption for the off state at once, since the handler only runs when the
    // button is next restyled.
    arrange(false);
    button->Restyled.Subscribe(knob.Get(), arrange);
    parts.Root->Add<SwitchButtonTextExtension>(caption, std::move(captionKey));
    return button;
}

} // namespace Korvel::Merge::Theme
