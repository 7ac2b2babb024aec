/*
 * Builds the inbox: a popup with the list of messages, a second popup that shows one message with
 * its rewards, and the manager that gets both. The list is built without rows. InboxPopup receives
 * BuildInboxItem as its prefab, together with the layout that the rows belong in, and each call
 * makes one row with an InboxItem on it.
 */
#include "scenes/ui/PlayerPopupTemplates.h"

#include <cmath>

#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"
#include "ui/player/inbox/InboxItem.h"
#include "ui/player/inbox/InboxItemDetailsPopup.h"
#include "ui/player/inbox/InboxManager.h"
#include "ui/player/inbox/InboxPopup.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

/// A title comes from outside the game: one too long for its line shrinks only a little before it ends in an ellipsis.
TextStyle TitleStyle(float size, TextAlign align) {
    TextStyle style = Plain(OneLine(Body(size, Ink, align)));
    // Rounding up keeps the smallest size a whole number: 44 may shrink to 36 (from 35.2), and 52
    // to 42 (from 41.6).
    style.MinSize = std::ceil(size * 0.8f);
    return style;
}

Ref<InboxItem> BuildInboxItem(Node& parent) {
    const ButtonParts row = PictureButton(parent, "InboxItem", Sized(788, 190), "ui/card-gold");
    Clickable(row);
    Node& face = row.Face;
    const Ref<Node> dark = Inset(face, "Dark", Placement::Fill());
    // The unread and the read icon share this place. Both exist from the start, and InboxItem gets
    // both nodes, so that it can switch between them without moving anything.
    const Placement mark = Placement::At(Anchor::Left, {84, 4}, {104, 104});
    Icon(face, "Clock", Placement::At(Anchor::Left, {184, -40}, {44, 44}), "⏰");
    return row.Root->Add<InboxItem>({
        .HeaderText =
            Label(face, "HeaderText", Placement::Fill({160, 16, 30, 106}), {}, TitleStyle(44, TextAlign::Left)),
        .ExpiresText = Label(face, "ExpiresText", Placement::Docked(Anchor::Left, {216, -40}, {200, 50}), {},
                             OneLine(Body(34, SoftInk, TextAlign::Left))),
        .Rewards = BuildRewardsRow(face, "Rewards", Placement::Docked(Anchor::Right, {-24, -32}, {300, 100}), 8),
        .Dark = dark,
        .Icon = Icon(face, "Icon", mark, "💌")->GetNode(),
        .IconRead = Icon(face, "IconRead", mark, "📄")->GetNode(),
    });
}

Ref<InboxPopup> BuildInboxPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "InboxPopup", "Popup/Inbox/Title", {.Width = 900});
    // The area has a fixed height and holds the scroll list and the empty notice on top of each
    // other, so the popup keeps its size whichever of them is showing.
    Node& list = popup.Body->AddChild("List", Sized(popup.BodyWidth, 760));
    const auto scroll = ScrollList(list, "Scroll", Placement::Fill(), 16);
    Node& empty = list.AddChild("EmptyInbox", Placement::Fill());
    Icon(empty, "Picture", Placement::Centered({260, 260}, {0, 70}), "📭");
    LocalizedLabel(empty, "Label", Placement::Centered({700, 120}, {0, -150}), "Popup/Inbox/Empty", Body(44, SoftInk));
    return popup.Add<InboxPopup>({
        .CloseButton = popup.CloseButton,
        .ReadAllButton = ActionButton(popup.Body, "ReadAllButton", WideButton, "Popup/Inbox/ReadAll"),
        .EmptyInbox = empty,
        .Scroll = scroll,
        .Container = scroll->Content().Get<LinearLayout>(),
        .Prefab = BuildInboxItem,
    });
}

// The order of the calls here is the order in the popup's body: title, letter, rewards, button.
// The button is made inside the last initializer, and braces evaluate from left to right, so it
// still ends up at the bottom.
Ref<InboxItemDetailsPopup> BuildDetailsPopup(Node& parent) {
    constexpr float RewardScale = 1.5f;
    // Some fifty lines, which are a long read on a phone.
    constexpr float LongestLetter = 2400;
    const PopupParts popup = Popup(parent, "InboxItemDetailsPopup", "Popup/Inbox/Message", {.Width = 820});
    const auto header =
        Label(popup.Body, "HeaderText", Sized(popup.BodyWidth, 120), {}, TitleStyle(52, TextAlign::Center));
    const auto scroll = ScrollList(Inset(popup.Body, "Letter", Sized(popup.BodyWidth, 360)), "Scroll",
                                   Placement::Fill({0, 12, 0, 12}), 0, {32, 16, 32, 16});
    // The 64 is the list's side padding of 32 on the left and on the right. Change the two
    // together, or the text no longer fits between the paddings.
    const auto body = Paragraph(scroll->Content(), "DescriptionText", popup.BodyWidth - 64, {}, Plain(Body(40)));

    // The row is enlarged by its scale, so its width is divided by the same factor first. In a
    // body 720 wide it is laid out at 480 and drawn at 720, and its height of 110 becomes 165,
    // which fits the area's 170.
    const auto rewards = BuildRewardsRow(popup.Body->AddChild("RewardsArea", Sized(popup.BodyWidth, 170)), "Rewards",
                                         Sized(popup.BodyWidth / RewardScale, 110), 16);
    rewards->GetNode().SetScale(RewardScale);
    return popup.Add<InboxItemDetailsPopup>({
        .CloseButton = popup.CloseButton,
        .HeaderText = header,
        .DescriptionText = body,
        .Rewards = rewards,
        .CollectButton =
            ActionButton(popup.Body->AddChild("ButtonArea", WideButton), "CollectButton", WideButton, "Claim"),
        .LongestDescription = LongestLetter,
    });
}

} // namespace

void BuildInboxPopups(Node& parent) {
    const auto popup = BuildInboxPopup(parent);
    const auto details = BuildDetailsPopup(parent);
    // The manager comes last because it needs both popups. It sits on a node of its own beside
    // them.
    parent.AddChild("InboxManager")->Add<InboxManager>(popup, details);
}

} // namespace Korvel::Merge
