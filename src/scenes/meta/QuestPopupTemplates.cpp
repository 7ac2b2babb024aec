/*
 * Builds the popups of the main and the extra quests from one shared frame. BuildQuestFrame lays
 * out the price, the progress, the rewards and the two buttons, and collects them in a wiring that
 * lacks only the character. BuildQuestPopups adds the character and then moves the wiring into the
 * popup's component. The extra popup also gets a second character and a help button.
 */
#include "meta/maps/popups/QuestPopups.h"
#include "scenes/meta/MapPopupTemplates.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/DialogTemplates.h"
#include "scenes/widgets/Indicators.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

/// The part that both popups share.
struct QuestFrame {
    // The popup component is added through this, once the wiring is complete.
    PopupParts Frame;
    /// Characters stand on its bottom edge.
    Ref<Node> Stage;
    // Everything but Character is set by BuildQuestFrame; the caller must add that before it moves
    // the wiring away.
    BaseQuestPopup::Wiring Wiring;
};

Ref<Character> AddCharacter(Node& stage, std::string name, Vector2 corner, const std::string& character) {
    // Shifts the character 14 inwards from its side: a right corner gives -14, a left one +14.
    const Vector2 offset{corner.X > 0 ? -14.0f : 14.0f, 0};
    return BuildCharacter(stage, std::move(name), Placement::Docked(corner, offset, {230, 276}), character);
}

// `priceOffset` moves the price and its caption sideways together. The main popup passes 100 to
// clear the character on the left; the extra one has a character on either side and passes 0.
QuestFrame BuildQuestFrame(Node& parent, std::string name, float priceOffset) {
    const PopupParts frame = Popup(parent, std::move(name), {}, {.Width = 900, .Spacing = 24});
    const float width = frame.BodyWidth;
    // The frame's title label doubles as the quest's description, so no text is given for it
    // above.
    BaseQuestPopup::Wiring wiring{.CloseButton = frame.CloseButton, .Description = frame.Title};

    const Ref<Node> stage = Inset(frame.Body, "Stage", Sized(width, 270));
    LocalizedLabel(stage, "Need", Placement::Centered({290, 56}, {priceOffset, 72}), "Popup/Quest/Need",
                   Body(40, SoftInk));
    Node& price = Row(stage, "PriceRow", Placement::Centered({300, 120}, {priceOffset, -28}), 18);
    wiring.PriceIcon = Icon(price, "PriceIcon", Sized(112, 112));
    wiring.Price = InlineLabel(price, "Price", {}, Body(76), 180);

    Node& owned = frame.Body->AddChild("Owned", Sized(width, 76));
    wiring.Progress =
        ProgressBar(owned, "Progress", Placement::Centered({width - 110, 60}, {14, 0}), Tone::Orange, "🪙");
    // The text hangs on the row and not on the bar, so it stays in the row's middle although the
    // bar is shifted by 14.
    wiring.ProgressText = Label(owned, "ProgressText", Placement::Centered({400, 56}), {}, OneLine(Outlined(38)));

    LocalizedLabel(frame.Body, "RewardsTitle", Sized(width, 56), "Popup/Quest/Rewards", Body(44));
    wiring.RewardsContainer = BuildRewardsRow(frame.Body, "RewardsContainer", Sized(width, 200));
    wiring.GoButton = ActionButton(frame.Body, "GoButton", WideButton, "Popup/Quest/Go");

    Node& earn = frame.Body->AddChild("Earn", Sized(width, 200));
    LocalizedLabel(earn, "Advice", Placement::Band(Anchor::Top, 50), "Popup/Quest/Earn", Body(34, SoftInk));
    // Borrows only the size of WideButton, so that both buttons are equally large, and sets its
    // own place in the block.
    wiring.PlayButton = ActionButton(earn, "PlayButton", Placement::At(Anchor::Bottom, {0, 68}, WideButton.SizeDelta),
                                     "Popup/Quest/Play", Tone::Blue);
    return {frame, stage, std::move(wiring)};
}

// Passed to the popup as a function, so the panel is not built along with the popup.
Ref<ExtraQuestPopupHelped> BuildExtraQuestHelp(Node& parent) {
    return BuildHelpPanel(parent, "Popup/ExtraQuest/Help/Title",
                          {{"portraits/Tavrin", "Popup/ExtraQuest/Help/Serve"},
                           {"items/Repairs-0", "Popup/ExtraQuest/Help/Merge"},
                           {"🏡", "Popup/ExtraQuest/Help/Spend"}});
}

} // namespace

void BuildQuestPopups(Node& parent) {
    QuestFrame main = BuildQuestFrame(parent, "QuestPopup", 100);
    // Has to come before the wiring is moved into the popup on the next line.
    main.Wiring.Character = AddCharacter(main.Stage, "Character", Anchor::BottomLeft, "Veyla");
    main.Frame.Add<QuestPopup>(std::move(main.Wiring));

    QuestFrame extra = BuildQuestFrame(parent, "ExtraQuestPopup", 0);
    extra.Wiring.Character = AddCharacter(extra.Stage, "Character", Anchor::BottomLeft, "Veyla");
    const ButtonParts help =
        RoundButton(extra.Frame.Panel, "HelpButton", Placement::At(Anchor::TopLeft, {30, -22}, {100, 106}),
                    "ui/question", Tone::Blue);
    // The button has its own place at the panel's corner, so it is taken out of the panel's
    // arrangement.
    Unarranged(help.Root);
    // Only the wiring is moved out of `extra`, so its stage can still take the second character
    // within the same call.
    extra.Frame.Add<ExtraQuestPopup>(
        std::move(extra.Wiring),
        ExtraQuestPopup::Extras{AddCharacter(extra.Stage, "OtherCharacter", Anchor::BottomRight, "Tavrin"),
                                Clickable(help), BuildExtraQuestHelp});
}

} // namespace Korvel::Merge
