/*
 * Builds the frame shared by popups: a root that fills its parent, a dim, a panel and a body, plus
 * an optional ribbon and close button. Dimmed makes the root, the caller sets the panel, and
 * Animate then ties both to a ShowHide. The behaviour is added afterwards through PopupParts::Add.
 */
#include "scenes/widgets/PopupFrame.h"

#include "engine/animation/ShowHide.h"

namespace Korvel::Merge::Theme {

namespace {

constexpr float RibbonHeight = 136;

PopupParts Dimmed(Node& parent, std::string name) {
    const Ref<Node> root = parent.AddChild(std::move(name), Placement::Fill());
    // Must stay the root's first child, since Animate finds the dim as Child(0).
    Backdrop(root, "Dim");
    return {.Root = root};
}

// Needs Panel to be set already.
void Animate(const PopupParts& parts, const Motion& panelMotion) {
    parts.Root->Add<ShowHide>({.Elements = {{parts.Root->Child(0), Motion::Fade(0.2f)}, {parts.Panel, panelMotion}}});
}

} // namespace

void HideOnClick(BasePopup& popup, UIButton& button) {
    button.Click.Subscribe(&popup, [&popup] {
        if (popup.Visible())
            popup.Hide();
    });
}

PopupParts Popup(Node& parent, std::string name, std::string titleKey, const PopupOptions& options) {
    PopupParts parts = Dimmed(parent, std::move(name));
    parts.Panel = Panel(parts.Root, "Panel", Placement::Centered({options.Width, options.Height}, options.Offset));
    // With the default options this is 860 - 56 - 56 = 748.
    parts.BodyWidth = options.Width - options.Padding.Left - options.Padding.Right;
    if (options.Height > 0) {
        parts.Body = parts.Panel->AddChild("Body", Placement::Fill(options.Padding));
    } else {
        parts.Panel->Add<LinearLayout>({.Direction = Axis::Vertical, .Padding = options.Padding});
        FitHeight(parts.Panel);
        parts.Body = FitHeight(Column(parts.Panel, "Body", Sized(parts.BodyWidth, 0), options.Spacing));
    }

    if (options.HasRibbon) {
        // Leaves 120 units free on either side up to a width of 940, where the cap of 700 takes
        // over; the default 860 gives 620.
        const Placement place = Placement::At(Anchor::Top, {}, {std::min(options.Width - 240, 700.0f), RibbonHeight});
        parts.Title = Localize(Ribbon(parts.Panel, "Ribbon", place, {}), std::move(titleKey));
        // Without this the column layout of a growing panel would treat the ribbon as a row.
        Unarranged(parts.Title->GetNode().Parent());
    }
    if (options.HasCloseButton) {
        parts.CloseButton = CloseButton(parts.Panel, Placement::At(Anchor::TopRight, {-30, -22}, {100, 106}));
        Unarranged(parts.CloseButton->GetNode());
    }
    Animate(parts, Motion::Pop(0.6f));
    return parts;
}

PopupParts BarePopup(Node& parent, std::string name) {
    PopupParts parts = Dimmed(parent, std::move(name));
    // Panel and body are one node here, so the content itself springs up.
    parts.Panel = parts.Body = parts.Root->AddChild("Body", Placement::Fill());
    parts.BodyWidth = CanvasSize.X;
    Animate(parts, Motion::Pop(0.85f));
    return parts;
}

} // namespace Korvel::Merge::Theme
