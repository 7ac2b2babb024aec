/*
 * Builds the general dialogs and the help panel of events. Small helpers add the usual pieces to a
 * popup's body in order: a stage with a picture or character, a description, steps and a button.
 * Each builder then adds the behaviour with references to the parts it needs and, where a button
 * should simply close the popup, links the two with HideOnClick. Texts with a fixed key are
 * localized here, and the rest are left empty for the behaviour.
 */
#include "scenes/widgets/DialogTemplates.h"

#include "engine/animation/ShowHide.h"
#include "scenes/widgets/CharacterTemplates.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

// For popups that are left through their own buttons. Their builders must not use
// popup.CloseButton.
constexpr PopupOptions NoClose{.HasCloseButton = false};

/// A tinted window for a picture or a character.
Node& Stage(const PopupParts& popup, float height) {
    Node& stage = Inset(popup.Body, "Stage", Sized(popup.BodyWidth, height));
    // Half as wide again as the stage is high: 570 x 380 behind a character, 390 x 260 behind a
    // picture.
    Plate(stage, "Glow", Placement::Centered({height * 1.5f, height}), "ui/glow", Gold.WithAlpha(0.55f));
    return stage;
}

// The picture of 190 leaves 35 free above and below in the stage of 260.
void AddPicture(const PopupParts& popup, Sprite picture) {
    Icon(Stage(popup, 260), "Picture", Sized(190, 190), std::move(picture));
}

// 320 x 384 keeps the 5 to 6 shape of the characters. Standing on the bottom edge, the box reaches
// 4 above the stage of 380.
Ref<AnimCharacter> AddCharacter(const PopupParts& popup, const std::string& name, std::string expression = "Idle") {
    return BuildCharacter(Stage(popup, 380), "Character", Placement::Docked(Anchor::Bottom, {}, {320, 384}), name,
                          std::move(expression));
}

// Without a key the text is for the behaviour to set, and the caller must pass the reference on.
// Popups with a fixed key can ignore the result.
Ref<Text> AddDescription(const PopupParts& popup, std::string key = {}) {
    return LocalizedParagraph(popup.Body, "Description", popup.BodyWidth - 20, std::move(key));
}

// The picture, 140 wide and centred at 105, ends at 175, and the text starts at 205. An empty list
// adds no rows.
void AddSteps(const PopupParts& popup, const std::vector<HelpStep>& steps) {
    for (const auto& [picture, key] : steps) {
        Node& row = Inset(popup.Body, "Step", Sized(popup.BodyWidth, 190));
        Icon(row, "Picture", Placement::At(Anchor::Left, {105, 0}, {140, 140}), picture);
        LocalizedLabel(row, "Text", Placement::Fill({205, 14, 24, 14}), key, Body(40, Ink, TextAlign::Left));
    }
}

// The caption is the shared "Ok" entry; a popup that needs another one calls ActionButton itself,
// as BuildConnectionLostPopup does.
Ref<UIButton> AddOkButton(const PopupParts& popup) {
    return ActionButton(popup.Body, "OkButton", WideButton, "Ok");
}

} // namespace

// Title, description and both captions vary with the dialogue, so they are built empty and handed
// over. The character starts as "Veyla" and is handed over too.
Ref<DialoguePopup> BuildDialoguePopup(Node& parent) {
    const PopupParts popup = Popup(parent, "DialoguePopup", {}, NoClose);
    const auto character = AddCharacter(popup, "Veyla");
    const auto description = AddDescription(popup);
    Node& buttons = Row(popup.Body, "Buttons", Sized(popup.BodyWidth, 136), 28);
    // TextButton is used directly, because ActionButton returns only the button and the behaviour
    // needs the labels as well. The two buttons and the gap take 350 + 28 + 350 = 728.
    const ButtonParts cancel = TextButton(buttons, "CancelButton", Sized(350, 136), {}, Tone::Blue);
    const ButtonParts ok = TextButton(buttons, "OkButton", Sized(350, 136), {});
    // No HideOnClick follows here, unlike in the other popups with such a button, so closing is
    // left to DialoguePopup.
    return popup.Add<DialoguePopup>({.OkButton = Clickable(ok),
                                     .CancelButton = Clickable(cancel),
                                     .OkButtonText = ok.Label,
                                     .CancelButtonText = cancel.Label,
                                     .Title = popup.Title,
                                     .Description = description,
                                     .Character = character});
}

Ref<CommonPopup> BuildCommonPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "CommonPopup", {}, NoClose);
    const auto description = AddDescription(popup);
    const auto ok = AddOkButton(popup);
    const auto behaviour = popup.Add<CommonPopup>({.OkButton = ok, .Title = popup.Title, .Description = description});
    // Needs the finished behaviour, so it can only come after popup.Add.
    HideOnClick(*behaviour, ok);
    return behaviour;
}

// The button goes to the behaviour and to HideOnClick, so a tap both reaches ConnectionLostPopup
// and closes the popup.
Ref<ConnectionLostPopup> BuildConnectionLostPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "ConnectionLostPopup", "Popup/ConnectionLost/Title", NoClose);
    AddPicture(popup, "📡");
    AddDescription(popup, "Popup/ConnectionLost/Description");
    const auto ok = ActionButton(popup.Body, "OkButton", WideButton, "Retry");
    const auto behaviour = popup.Add<ConnectionLostPopup>(ok);
    HideOnClick(*behaviour, ok);
    return behaviour;
}

Ref<GameCompletedPopup> BuildGameCompletedPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "GameCompletedPopup", "Popup/GameCompleted/Title", NoClose);
    const auto character = AddCharacter(popup, "Veyla");
    AddDescription(popup, "Popup/GameCompleted/Description");
    const auto ok = AddOkButton(popup);
    // The character is passed along with the button, so the behaviour can animate it.
    const auto behaviour = popup.Add<GameCompletedPopup>(ok, character);
    HideOnClick(*behaviour, ok);
    return behaviour;
}

// There are two ways out: the cross, which the behaviour receives, and the ok button, which it is
// not given and which only hides the popup.
Ref<HowToPlayPopup> BuildHowToPlayPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "HowToPlayPopup", "Popup/HowToPlay/Title", {.Spacing = 24});
    AddSteps(popup, {{"items/Pans-3", "Popup/HowToPlay/Produce"},
                     {"items/Eggs-2", "Popup/HowToPlay/Merge"},
                     {"🪙", "Popup/HowToPlay/Serve"},
                     {"🏡", "Popup/HowToPlay/Renovate"}});
    const auto ok = AddOkButton(popup);
    const auto behaviour = popup.Add<HowToPlayPopup>(popup.CloseButton);
    HideOnClick(*behaviour, ok);
    return behaviour;
}

Ref<NoVideosPopup> BuildNoVideosPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "NoVideosPopup", "Popup/NoVideos/Title");
    // Made by hand, with the size that AddCharacter uses, because this one needs
    // SootwickAnimCharacter in place of AnimCharacter. The figure shares the node with it instead
    // of being a child, and no skin or attachment components are added.
    Node& cat = Stage(popup, 380).AddChild("Character", Placement::Docked(Anchor::Bottom, {}, {320, 384}));
    cat.Add<SootwickAnimCharacter>({.Animation = cat.Add<Figure>("Sootwick", "Sleepy")});
    AddDescription(popup, "Popup/NoVideos/Description");
    return popup.Add<NoVideosPopup>(popup.CloseButton);
}

Ref<TrackingPopup> BuildTrackingPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "TrackingPopup", "Popup/Tracking/Title", NoClose);
    AddPicture(popup, "🍪");
    AddDescription(popup, "Popup/Tracking/Description");
    // With no cross on this popup, this button is the way out that is wired here.
    const auto next = ActionButton(popup.Body, "ContinueButton", WideButton, "Popup/Tracking/Continue");
    const auto behaviour = popup.Add<TrackingPopup>(next);
    HideOnClick(*behaviour, next);
    return behaviour;
}

// The references are dropped, as the popups live on in the tree under the parent.
void BuildCommonDialogs(Node& parent) {
    BuildDialoguePopup(parent);
    BuildCommonPopup(parent);
    BuildConnectionLostPopup(parent);
    BuildGameCompletedPopup(parent);
    BuildHowToPlayPopup(parent);
    BuildNoVideosPopup(parent);
    BuildTrackingPopup(parent);
}

// Borrows the popup frame, but its behaviour is added straight to the root and shows or hides the
// panel through the ShowHide there. Popup must therefore have put that component on the root
// before this looks it up.
Ref<BaseEventHelpedPopupItem> BuildHelpPanel(Node& parent, std::string titleKey, const std::vector<HelpStep>& steps) {
    const PopupParts panel = Popup(parent, "HelpPanel", std::move(titleKey), {.Spacing = 24});
    AddSteps(panel, steps);
    return panel.Root->Add<BaseEventHelpedPopupItem>(
        {.CloseButton = panel.CloseButton, .Group = panel.Root->Get<ShowHide>()});
}

} // namespace Korvel::Merge
