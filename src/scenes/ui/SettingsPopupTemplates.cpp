/*
 * Builds the settings popup and the language, other and notification popups that go with it.
 * BuildSwitchRow is the shared piece: the sound switches, the master switch and the notification
 * rows all come from it, and each caller captions the row in its own way. The reset action is
 * moved from BuildSettingsPopups down to the popup with the reset button. BuildSoundSwitches needs
 * only a column and a width, so it also works outside these popups.
 */
#include "scenes/ui/PlayerPopupTemplates.h"

#include "engine/text/SpokenLanguages.h"
#include "scenes/widgets/PopupFrame.h"
#include "ui/player/settings/LanguagePopup.h"
#include "ui/player/settings/OtherPopup.h"
#include "ui/player/settings/SettingsPopup.h"
#include "ui/player/settings/SpecifyNotificationButton.h"
#include "ui/player/settings/SpecifyNotificationsPopup.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// What a caller still needs of a finished row. The caption is empty at first, to be localized or
// handed to a component.
struct SwitchRow {
    Ref<Node> Root;
    Ref<Text> Caption;
    Ref<SwitchButton> Button;
};

/// A caption, after a picture if one is given, with a switch of that name at the right.
SwitchRow BuildSwitchRow(Node& column, const std::string& name, float width, const Sprite& picture = {}) {
    Node& row = Inset(column, name + "Row", Sized(width, 132));
    // Added even when no picture is given; the caption then simply starts further left.
    Icon(row, "Picture", Placement::At(Anchor::Left, {72, 0}, {76, 76}), picture);
    // With a picture, which ends at 72 + 38 = 110, the caption starts at 136, otherwise at 36. The
    // 260 on the right clears the switch, which takes 220 + 24 = 244.
    return {row,
            Label(row, "Caption", Placement::Fill({picture ? 136.0f : 36.0f, 8, 260, 8}), {},
                  Body(44, Ink, TextAlign::Left)),
            Switch(row, name, Placement::Docked(Anchor::Right, {-24, -2}, {220, 90}))};
}

void BuildLanguagePopup(Node& parent) {
    const PopupParts popup = Popup(parent, "LanguagePopup", "Popup/Language/Title");
    // The height of 0 is only a start, as FitHeight makes it follow the rows. Two columns take 2 x
    // 360 + 24 = 744.
    Node& grid = popup.Body->AddChild("Languages", Sized(popup.BodyWidth, 0));
    grid.Add<GridLayout>({.CellSize = {360, 128}, .Spacing = {24, 20}, .Columns = 2});
    FitHeight(grid);
    LanguagePopup::Buttons buttons;
    // The language code is both the name of the node and the key under which the popup gets the
    // button, so codes must differ.
    for (const SpokenLanguage& language : SpokenLanguages) {
        const std::string code(language.Code);
        const ButtonParts parts = PictureButton(grid, code, Sized(360, 128), "ui/card");
        // Each language goes by its own name for itself.
        Label(parts.Face, "Label", Placement::Fill({20, 0, 20, 6}), std::string(language.OwnName), OneLine(Body(46)));
        const auto tick =
            Icon(parts.Face, "Tick", Placement::At(Anchor::TopRight, {-22, -20}, {60, 60}), "widgets/tick-success");
        Clickable(parts);
        // SwitchButton comes after Clickable, as in Switch, so that the node already has its
        // UIButton. Here the whole card is the switch: its background changes sprite and the tick
        // goes with it.
        buttons.Add(code, parts.Root->Add<SwitchButton>({.Toggle = parts.Background,
                                                         .ActiveSprite = "ui/card-green",
                                                         .InactiveSprite = "ui/card",
                                                         .Tick = tick,
                                                         .IsToggle = false}));
    }
    LocalizedParagraph(popup.Body, "Description", popup.BodyWidth, "Popup/Language/Description", Body(36, SoftInk));
    // Takes over the buttons, so every language must have been added by now.
    popup.Add<LanguagePopup>(popup.CloseButton, std::move(buttons));
}

void BuildOtherPopup(Node& parent, Action resetMap) {
    const PopupParts popup = Popup(parent, "OtherPopup", "Popup/Other/Title", {.Width = 760});
    // The buttons are made in the order of the fields, which puts privacy before reset.
    popup.Add<OtherPopup>({
        .CloseButton = popup.CloseButton,
        .PrivacyButton = ActionButton(popup.Body, "PrivacyButton", Sized(560, 136), "Popup/Other/Privacy", Tone::Blue),
        .ResetButton = ActionButton(popup.Body, "ResetButton", Sized(560, 136), "Popup/Other/Reset", Tone::Red),
        .ResetMap = std::move(resetMap),
    });
}

// The master row is fixed and captioned here. The other rows are made from the prefab under
// Target, and their captions are left to SpecifyNotificationButton.
void BuildNotificationsPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "SpecifyNotificationsPopup", "Popup/Notifications/Title", {.Width = 900});
    const SwitchRow master = BuildSwitchRow(popup.Body, "NotificationsMasterButton", popup.BodyWidth, "🔔");
    Localize(master.Caption, "Popup/Notifications/Allow");
    // The popup keeps this function after the builder has returned, so the width is captured by
    // value; a reference to the local popup parts would dangle.
    const auto buildRow = [width = popup.BodyWidth](Node& column) {
        const SwitchRow row = BuildSwitchRow(column, "Switch", width);
        // BuildSwitchRow has named the row "SwitchRow". Only the row is renamed; the switch inside
        // it remains "Switch".
        row.Root->SetName("SpecifyNotificationButton");
        return row.Root->Add<SpecifyNotificationButton>(row.Caption, row.Button);
    };
    popup.Add<SpecifyNotificationsPopup>({
        .CloseButton = popup.CloseButton,
        .NotificationsMasterButton = master.Button,
        .Target = FitHeight(Column(popup.Body, "Target", Sized(popup.BodyWidth, 0), 14)),
        .Prefab = buildRow,
    });
}

} // namespace

// For "Music" this makes a switch "MusicButton" in a row "MusicButtonRow", captioned by
// "Popup/Settings/Music". Renaming an entry therefore changes its text key too.
SoundSwitches BuildSoundSwitches(Node& column, float width) {
    const auto add = [&](const std::string& name, const char* picture) {
        const SwitchRow row = BuildSwitchRow(column, name + "Button", width, picture);
        Localize(row.Caption, "Popup/Settings/" + name);
        return row.Button;
    };
    // Braces evaluate from left to right, so the rows are added in this order, which must also
    // match the fields of SoundSwitches.
    return {add("Music", "🎵"), add("Sfx", "🔊"), add("Vibration", "📳")};
}

void BuildSettingsPopups(Node& parent, Action resetMap) {
    const PopupParts popup = Popup(parent, "SettingsPopup", "Popup/Settings/Title", {.Spacing = 16});
    popup.Add<SettingsPopup>(popup.CloseButton, BuildSoundSwitches(popup.Body, popup.BodyWidth));
    BuildLanguagePopup(parent);
    BuildOtherPopup(parent, std::move(resetMap));
    BuildNotificationsPopup(parent);
}

} // namespace Korvel::Merge
