/*
 * Implements the builders from which templates are put together: text styles, pictures, buttons,
 * bars and layout nodes. The larger ones are made of the smaller, so a change to the plate or the
 * picture button reaches whatever is built on it. Tones are turned into sprite names and outline
 * colours through one table. Several builders work out insets and letter sizes from the size of
 * the node they have just added, so its placement must give a real size at that moment.
 */
#include "scenes/theme/Theme.h"

#include "engine/animation/Tween.h"
#include "scenes/theme/ButtonFace.h"

namespace Korvel::Merge::Theme {

namespace {

// Name is the ending of the tone's sprite names, and Lip is the colour that outlines white
// lettering on it.
struct ToneLook {
    const char* Name;
    Color Lip;
};

constexpr ToneLook LookOf(Tone tone) {
    // Indexed by the enum's value, so the rows must keep the order of Tone, and a new tone needs a
    // row at its own position. Tone::Blue is 2 and gets the third row.
    constexpr ToneLook Looks[]{
        {"green", Color::Hex(0x2f7a25)},
        {"orange", Color::Hex(0xb9620c)},
        {"blue", Color::Hex(0x206ea6)},
        {"red", Color::Hex(0xa62f26)},
        {"purple", Color::Hex(0x6738aa)},
        {"grey", Stone},
        {"cream", Edge},
    };
    return Looks[static_cast<int>(tone)];
}

Sprite Toned(const char* shape, Tone tone) {
    // The shape "button" in Tone::Orange gives "ui/button-orange".
    return std::string("ui/") + shape + '-' + LookOf(tone).Name;
}

Ref<ScrollView> Scroller(Node& parent, std::string name, const Placement& placement, Axis direction) {
    const bool isVertical = direction == Axis::Vertical;
    Node& view = parent.AddChild(std::move(name), placement);
    // For a horizontal list: anchored along the whole left edge and pivoted there, so the content
    // is as high as the view and grows to the right. The vertical case is a band along the top
    // that starts with no height and grows downwards.
    const Placement alongLeft{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {}, {}};
    Node& content = view.AddChild("Content", isVertical ? Placement::Band(Anchor::Top, 0) : alongLeft);
    // Fits only the axis that scrolls; the other keeps following the view. It measures the layout
    // that ScrollList adds to this same node.
    content.Add<ContentFitter>({.Width = !isVertical, .Height = isVertical});
    return view.Add<ScrollView>({.Content = content, .Horizontal = !isVertical, .Vertical = isVertical});
}

} // namespace

TextStyle Body(float size, Color color, TextAlign align) {
    // Text may shrink to 40% of its size to fit, so 42 goes down to 16.8 at the least.
    return {.Size = size, .Color = color, .Align = align, .MinSize = size * 0.4f};
}

TextStyle Outlined(float size, Color outline, TextAlign align) {
    TextStyle style = Body(size, White, align);
    // The outline follows the size but never gets thinner than 3: size 48 gives 4.08, while size
    // 25 would give 2.1 and gets 3.
    style.Outline = std::max(size * 0.085f, 3.0f);
    style.OutlineColor = outline;
    style.Shadow = size * 0.04f;
    return style;
}

TextStyle OnTone(Tone tone, float size) {
    // Cream is too light for white letters, so it takes plain dark ones with no outline, which
    // ButtonFace leaves alone when the button turns grey.
    return tone == Tone::Cream ? Body(size) : Outlined(size, LookOf(tone).Lip);
}

TextStyle OneLine(TextStyle style) {
    style.Wrap = false;
    return style;
}

Ref<Text> Label(Node& parent, std::string name, const Placement& placement, std::string text, const TextStyle& style) {
    return parent.AddChild(std::move(name), placement)->Add<Text>(std::move(text), style);
}

Ref<Text> Paragraph(Node& parent, std::string name, float width, std::string text, TextStyle style) {
    // Here the box follows the text, so the text must not shrink to follow the box. The height
    // passed below is only a start, which the fitter replaces.
    style.MinSize = 0;
    const Ref<Text> label = Label(parent, std::move(name), Sized(width, style.Size), std::move(text), style);
    FitHeight(label->GetNode());
    return label;
}

Ref<Text> InlineLabel(Node& parent, std::string name, std::string text, const TextStyle& style, float widest) {
    const Ref<Text> label =
        Label(parent, std::move(name), Sized(widest, style.Size * 1.6f), std::move(text), OneLine(style));
    // Only the width is fitted, so the height stays at 1.6 times the letter size: 64 for size 40.
    label->GetNode().Add<ContentFitter>({.Width = true, .Most = {widest, 0}});
    return label;
}

Ref<Image> Icon(Node& parent, std::string name, const Placement& placement, Sprite sprite) {
    return parent.AddChild(std::move(name), placement)->Add<Image>(std::move(sprite), ImageFit::KeepAspect);
}

Ref<Node> Plate(Node& parent, std::string name, const Placement& placement, Sprite sprite, Color tint) {
    const Ref<Node> node = parent.AddChild(std::move(name), placement);
    node->Add<Image>(std::move(sprite))->SetTint(tint);
    return node;
}

Ref<Node> Panel(Node& parent, std::string name, const Placement& placement) {
    return Plate(parent, std::move(name), placement, "ui/panel");
}

Ref<Node> Card(Node& parent, std::string name, const Placement& placement) {
    return Plate(parent, std::move(name), placement, "ui/card");
}

Ref<Node> Inset(Node& parent, std::string name, const Placement& placement) {
    return Plate(parent, std::move(name), placement, "ui/inset");
}

Ref<Node> Backdrop(Node& parent, std::string name, Color color) {
    const Ref<Node> node = Plate(parent, std::move(name), Placement::Fill(), {}, color);
    // Without this the pointer would reach what lies under the colour.
    node->SetHitTarget(true);
    return node;
}

Ref<Node> Rays(Node& parent, std::string name, const Placement& placement, Color tint) {
    const Ref<Node> node = Plate(parent, std::move(name), placement, "ui/rays", tint);
    // One turn in 24 seconds, 15 degrees a second. Linear easing keeps the speed even where one
    // loop meets the next; another ease would make the rays pulse.
    Tween::Rotate(node, -360, 24).SetEase(Ease::Linear).SetLoops(Tween::Endless);
    return node;
}

Ref<Text> Ribbon(Node& parent, std::string name, const Placement& placement, std::string title) {
    Node& plate = Plate(parent, std::move(name), placement, "ui/ribbon");
    // A ribbon 100 high gets letters of 44 and an inset of 15 under the title, which lifts it
    // above the middle.
    const float height = plate.Size().Y;
    // A banner's title keeps to one line.
    return Label(plate, "Title", Placement::Fill({40, 4, 40, height * 0.15f}), std::move(title),
                 OneLine(OnTone(Tone::Orange, height * 0.44f)));
}

BarParts Bar(Node& parent, std::string name, const Placement& placement, Tone tone) {
    const Ref<Node> track = Plate(parent, std::move(name), placement, "ui/bar-track");
    // The fill is inset by 5 or 6 so that the rim of the track stays visible around it.
    return {track, Plate(track, "Fill", Placement::Fill({5, 6, 5, 5}), Toned("bar", tone))->Get<Image>()};
}

Sprite ButtonSprite(Tone tone) {
    return Toned("button", tone);
}

// The base of the other buttons. The pointer is taken by the root while the squash scales the
// face, so the area that can be pressed does not shrink under the finger.
ButtonParts PictureButton(Node& parent, std::string name, const Placement& placement, Sprite background) {
    ButtonParts parts{.Root = parent.AddChild(std::move(name), placement)};
    parts.Face = parts.Root->AddChild("Face", Placement::Fill());
    // With no sprite, Background stays null, so callers that use it must have passed one.
    if (background)
        parts.Background = parts.Face->Add<Image>(std::move(background));
    parts.Button = parts.Root->Add<Engine::Button>();
    // Comes after the button is added, since ButtonFace subscribes to that button's events.
    parts.Face->Add<ButtonFace>(parts.Button);
    return parts;
}

ButtonParts TextButton(Node& parent, std::string name, const Placement& placement, std::string text, Tone tone) {
    ButtonParts parts = PictureButton(parent, std::move(name), placement, ButtonSprite(tone));
    // Lettering and insets follow the height: a button 100 high has letters of 42, side insets of
    // 16 and 14 below, which keeps the words off the lip.
    const float height = parts.Root->Size().Y;
    parts.Label = Label(parts.Face, "Label", Placement::Fill({height * 0.16f, 2, height * 0.16f, height * 0.14f}),
                        std::move(text), OnTone(tone, height * 0.42f));
    return parts;
}

ButtonParts IconButton(Node& parent, std::string name, const Placement& placement, Sprite icon) {
    ButtonParts parts = PictureButton(parent, std::move(name), placement, "ui/card");
    // The margin comes from the width alone. At a width of 100 it is 14, with 12 above and 24
    // below, so the icon sits 6 higher than the middle.
    const float margin = parts.Root->Size().X * 0.14f;
    Icon(parts.Face, "Icon", Placement::Fill({margin, margin - 2, margin, margin + 10}), std::move(icon));
    return parts;
}

ButtonParts RoundButton(Node& parent, std::string name, const Placement& placement, Sprite mark, Tone tone) {
    ButtonParts parts = PictureButton(parent, std::move(name), placement, Toned("round", tone));
    // Keeps the disc round when the placement is not square, as with a size of 92 by 96.
    parts.Background->SetFit(ImageFit::KeepAspect);
    const Vector2 size = parts.Root->Size();
    // On a button of 100 by 100 the mark is 52 wide and sits 3.5 above the centre.
    Icon(parts.Face, "Icon", Placement::Centered(size * 0.52f, {0, size.Y * 0.035f}), std::move(mark));
    return parts;
}

Ref<Node> Row(Node& parent, std::string name, const Placement& placement, float spacing, Vector2 alignment) {
    const Ref<Node> node = parent.AddChild(std::move(name), placement);
    // No direction is given, so a row relies on the layout's default being horizontal.
    node->Add<LinearLayout>({.Spacing = spacing, .Alignment = alignment});
    return node;
}

Ref<Node> Column(Node& parent, std::string name, const Placement& placement, float spacing, Vector2 alignment) {
    const Ref<Node> node = parent.AddChild(std::move(name), placement);
    node->Add<LinearLayout>({.Direction = Axis::Vertical, .Spacing = spacing, .Alignment = alignment});
    return node;
}

Node& FitWidth(Node& node) {
    // Returns the same node, so that the call can wrap a builder or be passed on.
    node.Add<ContentFitter>({.Width = true});
    return node;
}

Node& FitHeight(Node& node) {
    node.Add<ContentFitter>({.Height = true});
    return node;
}

Node& Unarranged(Node& node) {
    node.Add<LayoutChild>({.IsIgnored = true});
    return node;
}

Ref<ScrollView> ScrollList(Node& parent, std::string name, const Placement& placement, float spacing, Insets padding,
                           Axis direction) {
    const Ref<ScrollView> view = Scroller(parent, std::move(name), placement, direction);
    // The layout goes on the content, not on the view, so callers must add their items to
    // Content() for them to be arranged and scrolled.
    view->Content().Add<LinearLayout>({.Direction = direction, .Spacing = spacing, .Padding = padding});
    return view;
}

} // namespace Korvel::Merge::Theme
