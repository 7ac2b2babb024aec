/*
 * Builds the profile popup and the popup that edits it, as two separate trees under the same
 * parent. Both follow one path: Popup makes the frame, the widgets are added to its body from top
 * to bottom, and the references to them go to the behaviour component, which is added last. The
 * widgets hold no player data yet, so filling them is left to that behaviour.
 */
#include "scenes/ui/PlayerPopupTemplates.h"

#include "scenes/theme/Controls.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"
#include "ui/player/profile/AvatarListItem.h"
#include "ui/player/profile/EditProfilePopup.h"
#include "ui/player/profile/ProfilePopup.h"
#include "widgets/layout/GridFitters.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// Limits typing in the edit popup's field only; the name label of the profile popup sets no limit
// of its own.
constexpr int LongestName = 14;

// The rays are 340 wide in a frame of 250, so they spill 45 past it on each side without taking
// more room in the body. The image is returned without a sprite.
Ref<Image> Portrait(Node& parent) {
    Node& frame = parent.AddChild("Portrait", Sized(250, 250));
    Rays(frame, "Rays", Sized(340, 340));
    return Icon(frame, "Avatar", Placement::Fill());
}

// Serves as the prefab of the avatar list, so it must not rely on anything but its parent. The
// green plate reaches 4 beyond the face on each side and the picture stays 12 within it, which
// leaves a green rim around a chosen avatar.
Ref<AvatarListItem> BuildAvatarListItem(Node& parent) {
    const ButtonParts parts = PictureButton(parent, "AvatarListItem", Sized(160, 160), "ui/inset");
    const Ref<Node> chosen = Plate(parts.Face, "Chosen", Placement::Fill(Insets::All(-4)), "ui/card-green");
    const auto image = Icon(parts.Face, "Image", Placement::Fill(Insets::All(12)));
    // A new tile starts unchosen, until its activator shows the plate.
    chosen->SetActive(false);
    Clickable(parts);
    return parts.Root->Add<AvatarListItem>(parts.Root->Add<UI::ActiveChangeListViewItemActivator>(chosen), image);
}

void BuildEditProfilePopup(Node& parent) {
    const PopupParts popup = Popup(parent, "EditProfilePopup", "Popup/EditProfile/Title");
    const auto avatar = Portrait(popup.Body);
    Node& nameRow = Row(popup.Body, "NameRow", Sized(popup.BodyWidth, 110), 16);
    // 126 is the button's 110 plus the row's spacing of 16, so field, gap and button fill the row
    // exactly. Change them together.
    const auto name = TextField(nameRow, "Name", Sized(popup.BodyWidth - 126, 110),
                                Localization::GetText(Localization::UI_TEXT, "Popup/EditProfile/Placeholder"));
    name->SetCharacterLimit(LongestName);
    const auto nameButton = Clickable(IconButton(nameRow, "NameButton", Sized(110, 110), "✏️"));
    const auto warning = Paragraph(popup.Body, "Warning", popup.BodyWidth, {}, Body(34, SoftInk));

    constexpr Vector2 Cell{166, 166};
    constexpr Vector2 Gap{24, 24};
    // Starts one cell high and then follows its content. Four columns take 4 x 166 + 3 x 24 = 736,
    // and the scaler gets the same cell and gap together with the width there is.
    Node& grid = popup.Body->AddChild("ListView", Sized(popup.BodyWidth, Cell.Y));
    const auto layout = grid.Add<GridLayout>({.CellSize = Cell, .Spacing = Gap, .Columns = 4});
    FitHeight(grid);
    // The fields are evaluated in the order written, so the save button joins the body after the
    // grid.
    popup.Add<EditProfilePopup>({
        .CloseButton = popup.CloseButton,
        .Avatar = avatar,
        .Name = name,
        .NameButton = nameButton,
        .Warning = warning,
        .ListView = grid.Add<UI::ListView>({}),
        .Scaler = grid.Add<GridLayoutCellScaler>({layout, Cell, Gap, popup.BodyWidth}),
        .Prefab = BuildAvatarListItem,
        .SaveButton = ActionButton(popup.Body, "SaveButton", WideButton, "Popup/EditProfile/Save"),
    });
}

// The wiring is filled while the body is built, because the order of these statements is also the
// order of the children.
void BuildProfilePopup(Node& parent) {
    const PopupParts popup = Popup(parent, "ProfilePopup", "Popup/Profile/Title", {.Spacing = 26});
    ProfilePopup::Wiring wiring{.CloseButton = popup.CloseButton, .Avatar = Portrait(popup.Body)};
    wiring.Name = Label(popup.Body, "Name", Sized(popup.BodyWidth, 76), {}, Plain(OneLine(Body(58))));

    // The bar keeps 60 free at either end. The disc, 120 wide and centred 70 from the left, spans
    // 10 to 130 and so covers the start of the bar.
    Node& level = popup.Body->AddChild("LevelRow", Sized(popup.BodyWidth, 130));
    wiring.Progress = ProgressBar(level, "Progress", Placement::Band(Anchor::Center, 64, 0, 60), Tone::Purple);
    wiring.ProgressText = Label(level, "ProgressText", Sized(400, 60), {}, OneLine(Outlined(38)));
    Node& disc = Plate(level, "Disc", Placement::At(Anchor::Left, {70, 0}, {120, 126}), "ui/round-purple");
    wiring.Level = Label(disc, "Level", Placement::Fill({12, 0, 12, 10}), {}, OneLine(Outlined(56)));

    wiring.Caption =
        LocalizedLabel(popup.Body, "Caption", Sized(popup.BodyWidth, 56), "Popup/Profile/Rewards", Body(40, SoftInk))
            ->GetNode();
    wiring.Rewards = BuildRewardsRow(popup.Body, "Rewards", Sized(popup.BodyWidth, 190));
    wiring.EditProfileButton =
        ActionButton(popup.Body, "EditProfileButton", WideButton, "Popup/Profile/Edit", Tone::Blue);
    popup.Add<ProfilePopup>(std::move(wiring));
}

} // namespace

void BuildProfilePopups(Node& parent) {
    BuildProfilePopup(parent);
    BuildEditProfilePopup(parent);
}

} // namespace Korvel::Merge
