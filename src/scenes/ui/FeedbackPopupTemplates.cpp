/*
 * Builds the popups for writing to support, for rating the game and for showing an address that
 * can be copied. Each builder makes a popup frame, fills its body from top to bottom, and then
 * adds the popup's component to it with references to the parts it works with. BuildFeedbackPopups
 * puts the three side by side under one parent.
 */
#include "scenes/ui/PlayerPopupTemplates.h"

#include "scenes/theme/Controls.h"
#include "scenes/widgets/PopupFrame.h"
#include "ui/player/rating/RateUsPopup.h"
#include "ui/player/rating/Rating.h"
#include "scenes/widgets/Buttons.h"
#include "ui/player/support/AddressPopup.h"
#include "ui/player/support/ContactUsPopup.h"
#include "ui/player/support/CopiedTextButton.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

void BuildContactUsPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "ContactUsPopup", "Popup/ContactUs/Title");
    const auto input = TextField(popup.Body, "Input", Sized(popup.BodyWidth, 400),
                                 Localization::GetText(Localization::UI_TEXT, "Popup/ContactUs/Placeholder"), true);
    const auto send = ActionButton(popup.Body, "SendButton", WideButton, "Popup/ContactUs/Send");
    // The popup's component is added first, as an argument, so it already has the button when
    // HideOnClick gets it.
    HideOnClick(popup.Add<ContactUsPopup>({popup.CloseButton, send, input}), send);
}

Ref<Rating> BuildRating(Node& parent, float width, std::size_t count) {
    Node& row = Row(parent, "Rating", Sized(width, 130), 16);
    std::vector<Ref<RatingItem>> stars;
    while (stars.size() < count) {
        const auto unlit = Icon(row, "RatingItem", Sized(126, 126), "⭐");
        // The grey star stays in place as the unlit state. The lit one is its child and reaches 4
        // units past it on each side, so that no grey edge shows around it.
        unlit->SetGrey(1);
        Icon(unlit->GetNode(), "Lit", Placement::Fill(Insets::All(-4)), "⭐");
        stars.push_back(unlit->GetNode().Add<RatingItem>());
    }
    return row.Add<Rating>(std::move(stars));
}

void BuildRateUsPopup(Node& parent) {
    const std::vector<Sprite> moods{"🐱", "😿", "😾", "😺", "😸", "😻"};
    const PopupParts popup = Popup(parent, "RateUsPopup", "Popup/RateUs/Title");
    const auto character = Icon(popup.Body, "Character", Sized(260, 260));
    LocalizedParagraph(popup.Body, "Description", popup.BodyWidth, "Popup/RateUs/Description");
    // There is one star fewer than there are pictures: six moods give five stars, and a new mood
    // adds a star. The list must not be empty, as its size is unsigned and would wrap around.
    const auto rating = BuildRating(popup.Body, popup.BodyWidth, moods.size() - 1);
    const auto submit = ActionButton(popup.Body, "SubmitButton", WideButton, "Popup/RateUs/Submit");
    HideOnClick(popup.Add<RateUsPopup>({popup.CloseButton, submit, rating, character, moods}), submit);
}

} // namespace

void BuildAddressPopup(Node& parent) {
    const PopupParts popup = Popup(parent, "AddressPopup", "Popup/Address/Title");
    const auto description = Paragraph(popup.Body, "Description", popup.BodyWidth - 20);
    const ButtonParts copy = PictureButton(popup.Body, "CopyButton", Sized(popup.BodyWidth, 120), "ui/field");
    Icon(copy.Face, "Picture", Placement::At(Anchor::Right, {-56, 0}, {56, 56}), "📋");
    const auto address =
        Label(copy.Face, "Address", Placement::Fill({32, 0, 100, 0}), {}, Plain(OneLine(Body(40, Ink, TextAlign::Left))));
    // The button and the popup share this label, so what is copied and what is shown come from the
    // same text.
    Clickable<CopiedTextButton>(copy, address);
    popup.Add<AddressPopup>({.CloseButton = popup.CloseButton, .Description = description, .Address = address});
}

void BuildFeedbackPopups(Node& parent) {
    BuildContactUsPopup(parent);
    BuildRateUsPopup(parent);
    BuildAddressPopup(parent);
}

} // namespace Korvel::Merge
