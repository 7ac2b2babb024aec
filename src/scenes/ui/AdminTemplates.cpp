/*
 * Builds the admin popup, the debug console that it opens, and the pair of dropdowns that picks a
 * merge item. The popup's body is a stack of lines, each with a picture, an input and a plus
 * button, followed by tool buttons. Nodes are made while the wiring of the popup is being filled
 * in, so the order of its fields is also the order in which they are added to the body.
 */
#include "scenes/ui/PlayerPopupTemplates.h"

#include "scenes/theme/Controls.h"
#include "scenes/widgets/PopupFrame.h"
#include "ui/player/admin/AdminPopup.h"
#include "ui/player/admin/DebugConsole.h"
#include "ui/player/admin/MergeItemInput.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// With the picture of 76, the plus button of 92 and two gaps of 14, a line takes 896, which the
// popup's body must be able to hold.
constexpr Placement InputSize = Sized(700, 100);

/// A picture, the control that `build` makes, and a plus.
template <class Control, class Build>
AdminPopup::Line<Control> BuildLine(const PopupParts& popup, const char* name, Sprite picture, Build build) {
    Node& row = Row(popup.Body, name, Sized(popup.BodyWidth, 104), 14);
    Icon(row, "Picture", Sized(76, 76), std::move(picture));
    // Braces evaluate from left to right, so the control joins the row before the plus button. As
    // plain call arguments the two could be built in either order.
    return {build(row), Clickable(RoundButton(row, "AddButton", Sized(92, 96), "ui/plus", Tone::Green))};
}

Ref<DebugConsole> BuildDebugConsole(Node& parent) {
    const PopupParts popup = Popup(parent, "DebugConsole", "Popup/Admin/Console", {.Width = 980, .Height = 1400});
    const auto scroll = ScrollList(popup.Body, "Scroll", Placement::Fill(), 0);
    // The text starts empty and the paragraph grows with it, which in turn lengthens the content
    // that scrolls.
    const auto text = Paragraph(scroll->Content(), "Text", popup.BodyWidth, {}, Plain(Body(26, Ink, TextAlign::Left)));
    return popup.Add<DebugConsole>(popup.CloseButton, text);
}

} // namespace

Ref<MergeItemInput> BuildMergeItemInput(Node& parent, std::string name, const Placement& placement) {
    constexpr float Gap = 12;
    Node& row = Row(parent, std::move(name), placement, Gap);
    // Two halves and the gap fill the row exactly: a width of 700 gives 344 each.
    const Placement half = Sized((row.Size().X - Gap) / 2, row.Size().Y);
    // Built in a statement of its own, so that it is sure to come before the order dropdown and
    // stand to its left.
    const auto chains = Choice(row, "ItemIDDropdown", half);
    return row.Add<MergeItemInput>(chains, Choice(row, "ItemOrderDropdown", half));
}

void BuildAdminPopups(Node& parent) {
    const PopupParts popup =
        Popup(parent, "AdminPopup", "Popup/Admin/Title", {.Width = 980, .Spacing = 18, .Padding = {40, 104, 40, 56}});
    const std::string hint = Localization::GetText(Localization::UI_TEXT, "Popup/Admin/Amount");
    // These helpers capture locals by reference, so they must not be kept beyond this function.
    const auto amount = [&](Node& row) { return TextField(row, "Input", InputSize, hint); };
    const auto picker = [](Node& row) { return BuildMergeItemInput(row, "Input", InputSize); };
    const auto tool = [&](const char* name, const char* key) {
        return ActionButton(popup.Body, name, Sized(560, 112), key, Tone::Blue);
    };
    popup.Add<AdminPopup>({
        .CloseButton = popup.CloseButton,
        .Energy = BuildLine<InputField>(popup, "Energy", "⚡", amount),
        .Money = BuildLine<InputField>(popup, "Money", "🪙", amount),
        .Diamond = BuildLine<InputField>(popup, "Diamond", "💎", amount),
        .Items = BuildLine<MergeItemInput>(popup, "Items", "🥚", picker),
        .Producers = BuildLine<MergeItemInput>(popup, "Producers", "🍳", picker),
        .Boosters = BuildLine<MergeItemInput>(popup, "Boosters", "🃏", picker),
        .TestSuitButton = tool("TestSuitButton", "Popup/Admin/TestSuite"),
        .WriteConsoleButton = tool("WriteConsoleButton", "Popup/Admin/WriteConsole"),
    });
    const auto console = BuildDebugConsole(parent);
    // Added after the popup's own fields, so it is the last button in the body. The handler holds
    // its own reference to the console, as it runs long after this function has returned.
    tool("ConsoleButton", "Popup/Admin/Console")->Click.Subscribe(console.Get(), [console] { console->Show(); });
}

} // namespace Korvel::Merge
