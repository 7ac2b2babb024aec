/*
 * Builds the controls of forms from the theme's plates, labels and picture buttons. Each builder
 * first makes the nodes that are seen, then adds the engine component that runs them, wired to
 * those nodes, and returns that component. A dropdown also receives two functions, one that makes
 * its list and one that makes a row in it.
 */
#include "scenes/theme/Controls.h"

namespace Korvel::Merge::Theme {

namespace {

constexpr float OptionHeight = 84;

Ref<Node> BuildOptionList(Node& overlay, int rowCount) {
    // Shows at most six and a half rows, the cut one hinting that the list scrolls. The 36 is the
    // list's insets, 12 above and 24 below: 3 options give 288, 10 give 582.
    const float height = OptionHeight * std::min(static_cast<float>(rowCount), 6.5f) + 36;
    // Y grows upwards. With 300 free under the overlay, 3 options (288) open below it and 4 (372)
    // open above.
    const bool fitsBelow = overlay.Bounds().Min.Y - height > CanvasRect.Min.Y;
    Placement placement = Placement::Band(fitsBelow ? Anchor::Bottom : Anchor::Top, height);
    // The pivot is the card's edge nearest the overlay, so that the card hangs outside it and does
    // not cover it.
    placement.Pivot.Y = fitsBelow ? 1 : 0;
    Node& card = Card(overlay, "Card", placement);
    return ScrollList(card, "List", Placement::Fill({12, 12, 12, 24}), 0)->Content();
}

Ref<Button> BuildOption(Node& list, const std::string& option, bool isChosen) {
    // The width is read once, here, so the list must already have its size when a row is built.
    const ButtonParts row = PictureButton(list, option, Sized(list.Size().X, OptionHeight), isChosen ? "ui/inset" : "");
    Label(row.Face, "Label", Placement::Fill({20, 0, 20, 0}), option, OneLine(Body(38, Ink, TextAlign::Left)));
    return row.Button;
}

} // namespace

Ref<InputField> TextField(Node& parent, std::string name, const Placement& placement, std::string placeholder,
                          bool isMultiLine) {
    Node& root = Plate(parent, std::move(name), placement, "ui/field");
    const Placement inside = Placement::Fill({28, 14, 28, 14});
    TextStyle style = Body(42, Ink, TextAlign::Left);
    style.Wrap = isMultiLine;
    style.Vertical = isMultiLine ? VerticalAlign::Top : VerticalAlign::Middle;

    const Ref<Text> label = Label(root, "Label", inside, {}, style);
    // Only the colour differs, so the placeholder has the size, wrapping and alignment of the
    // typed text.
    style.Color = Edge;
    return root.Add<InputField>({
        .Label = label,
        .Placeholder = Label(root, "Placeholder", inside, std::move(placeholder), style)->GetNode(),
        .Caret = Plate(label->GetNode(), "Caret", Sized(4, 48), {}, Blue),
        .IsMultiLine = isMultiLine,
    });
}

Ref<Dropdown> Choice(Node& parent, std::string name, const Placement& placement, std::vector<std::string> options) {
    const ButtonParts parts = PictureButton(parent, std::move(name), placement, "ui/field");
    // The arrow covers 28 to 68 from the right edge, and the caption's inset of 80 keeps long
    // options clear of it.
    Icon(parts.Face, "Arrow", Placement::At(Anchor::Right, {-48, 0}, {40, 40}), "ui/arrow-down")->SetTint(Wood);
    const Ref<Dropdown> dropdown = parts.Root->Add<Dropdown>({
        .Button = parts.Button,
        .Caption =
            Label(parts.Face, "Caption", Placement::Fill({28, 0, 80, 0}), {}, OneLine(Body(40, Ink, TextAlign::Left))),
        .BuildList = BuildOptionList,
        .BuildRow = BuildOption,
    });
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

Ref<Toggle> CheckBox(Node& parent, std::string name, const Placement& placement, std::string text, bool isOn) {
    // The button spans the whole placement, so a press on the words counts as well as one on the
    // box.
    const ButtonParts parts = PictureButton(parent, std::move(name), placement);
    Node& box = Plate(parts.Face, "Box", Placement::Docked(Anchor::Left, {}, {72, 72}), "ui/field");
    const Ref<Image> mark = Icon(box, "Mark", Sized(52, 52), "ui/check");
    mark->SetTint(Green);
    Label(parts.Face, "Label", Placement::Fill({92, 0, 0, 0}), std::move(text), Body(38, Ink, TextAlign::Left));
    return parts.Root->Add<Toggle>({.Button = parts.Button, .Mark = mark->GetNode(), .IsOn = isOn});
}

Ref<Slider> ValueBar(Node& parent, std::string name, const Placement& placement, Tone tone, bool hasHandle) {
    const BarParts bar = Bar(parent, std::move(name), placement, tone);
    // Stays null on a bar that only shows its value, and is passed to the slider like that.
    Ref<Node> handle;
    if (hasHandle) {
        handle = Plate(bar.Root, "Handle", Sized(76, 80), "ui/disc");
        handle->SetHitTarget(true);
    }
    return bar.Root->Add<Slider>({.Fill = bar.Fill, .Handle = handle});
}

} // namespace Korvel::Merge::Theme
