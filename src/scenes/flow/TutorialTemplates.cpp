/*
 * Registers the builders of the tutorial overlay and the pointing hand as templates, then builds
 * the tutorial manager with its lessons as child nodes. Add derives a lesson's ID and text keys
 * from one string, and a few lessons are wired by hand. The order of the Add calls matters,
 * because it becomes the order of the child nodes and so decides who hears of a shared event
 * first. The manager component joins its node after the lessons are in place.
 */
#include "scenes/flow/TutorialTemplates.h"

#include <fmt/format.h>

#include "engine/scene/Templates.h"
#include "engine/ui/DimOverlay.h"
#include "flow/tutorials/features/CrateTutorials.h"
#include "flow/tutorials/features/CurrencyTutorials.h"
#include "flow/tutorials/features/GatedTutorials.h"
#include "flow/tutorials/features/ItemTutorials.h"
#include "flow/tutorials/features/ProducerTutorials.h"
#include "flow/tutorials/features/ToolTutorials.h"
#include "flow/tutorials/lessons/EarnedItemsTutorialStep1.h"
#include "flow/tutorials/lessons/FirstNextQuestTutorial.h"
#include "flow/tutorials/lessons/FirstPlayTutorial.h"
#include "flow/tutorials/lessons/MergeLessons.h"
#include "flow/tutorials/lessons/NotepadTutorial.h"
#include "flow/tutorials/lessons/OrderLessons.h"
#include "flow/tutorials/lessons/ProducerTutorialStep1.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "widgets/texts/Localization.h"
#include "widgets/texts/LocalizedText.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

// Layers the screen from back to front: the dim, the mask node that marks the hole in it, and the
// card with the speaker. The returned component gets references to the parts it has to move, fill
// or listen to, so nothing has to be found by name later.
Ref<Component> BuildTutorialOverlay(Node& parent) {
    Node& root = parent.AddChild("TutorialOverlay", Placement::Fill());
    Node& dim = root.AddChild("Dim", Placement::Fill());
    const Ref<Node> mask = root.AddChild("Mask");
    dim.Add<DimOverlay>({.Hole = mask})->SetTint(Dim);

    Node& info = root.AddChild("Info", Sized(980, 228));
    Node& card = Panel(info, "Card", Placement::Fill());
    BuildCharacter(card, "Speaker", Placement::Docked(Anchor::BottomLeft, {22, 14}, {215, 258}), "Veyla", "Happy");
    // The left inset of 256 keeps the text clear of the speaker, who starts at 22 and is 215 wide,
    // so ends at 237.
    const Ref<Text> text = Label(card, "Text", Placement::Fill({256, 20, 44, 28}), {}, Body(44, Ink, TextAlign::Left));
    const Ref<UIButton> close = CloseButton(card, Placement::At(Anchor::TopRight, {-26, -14}, {92, 96}));
    // The card has to be shrunk before the tween starts, since the tween runs from the current
    // scale up to 1. OutBack overshoots a little before it settles.
    card.SetScale(0.85f);
    Tween::Scale(card, 1, 0.3f).SetEase(Ease::OutBack);

    return root.Add<TutorialOverlay>({
        .Mask = mask,
        .Info = info.Add<TutorialInfo>(text->GetNode().Add<LocalizedText>(Localization::UI_TEXT, "")),
        .CloseButton = close,
    });
}

Ref<Component> BuildTutorialPointer(Node& parent) {
    Node& root = parent.AddChild("TutorialPointer", Sized(10, 10));
    // One step above PopupElement, so the hand is drawn over whatever a lesson lifts to that
    // order.
    root.SetSortingOrder(TutorialOrder::PopupElement + 1);
    Placement fingertip = Placement::Centered({126, 162}, {10, -12});
    // Placement and rotation both work from the pivot. In a picture of 126 by 162 it lies about 45
    // units across and 154 along the height, so the 28 degree turn below swings the hand around
    // that point and leaves the point itself where it is.
    fingertip.Pivot = {0.36f, 0.95f};
    const Ref<Image> hand = Icon(root, "Hand", fingertip, "ui/hand");
    hand->GetNode().SetRotation(28);
    // Above everything else, the hand would be the last picture that a frame rasterises. In the first frames of a
    // screen that has just opened, which have all of that screen to rasterise, it would not be reached, and a lesson
    // that comes back after a restart would show its card and no hand.
    hand->GetSprite().Preload(hand->GetNode().Size());
    return root.Add<TutorialPointer>();
}

/// The name of its class is also its identifier in saved games, and leads to its texts: "Tutorial/<name>/0" and on.
template <class T>
void Add(Node& manager, const std::string& name, Vector2 maskSize, int texts = 1) {
    // With the name "MoneyTutorial" and one text, the ID is "MoneyTutorial" and the one key is
    // "Tutorial/MoneyTutorial/0". With texts = 2, a key ending in "/1" follows. The compiler does
    // not compare the string with T, so both have to be changed together, and a new string also
    // means new text keys and a new saved identifier.
    OverlayTutorial::Wiring wiring{.ID = name, .Size = maskSize};
    for (int index = 0; index < texts; ++index)
        wiring.Keys.push_back(fmt::format("Tutorial/{}/{}", name, index));
    manager.AddChild(name)->Add<T>(std::move(wiring));
}

void AddFirstGame(Node& manager) {
    Add<FirstPlayTutorial>(manager, "FirstPlayTutorial", {480, 230});
    Add<MergeTutorialStep1>(manager, "MergeTutorialStep1", {320, 178});
    Add<MergeTutorialStep2>(manager, "MergeTutorialStep2", {462, 178});
    Add<MergeTutorialStep3>(manager, "MergeTutorialStep3", {178, 320});
    Add<ProducerTutorialStep1>(manager, "ProducerTutorialStep1", {320, 320});
    Add<MergeTutorialStep4>(manager, "MergeTutorialStep4", {320, 178});
    Add<MergeTutorialStep5>(manager, "MergeTutorialStep5", {340, 470});
    Add<TaskReadyTutorialStep1>(manager, "TaskReadyTutorialStep1", {340, 400}, 2);
    // Fills the wiring directly, in the order ID, mask size, keys, because its key is not formed
    // from its name as Add would do.
    manager.AddChild("TaskReadyTutorialStep2")
        ->Add<TaskReadyTutorialStep2>({"TaskReadyTutorialStep2", {340, 400}, {""}});
    Add<NotepadTutorial>(manager, "NotepadTutorial", {170, 180}, 2);
    Add<FirstNextQuestTutorial>(manager, "FirstNextQuestTutorial", {420, 340});
    Add<EarnedItemsTutorialStep1>(manager, "EarnedItemsTutorialStep1", {170, 180}, 2);
}

/// The coin to collect comes before the coins to merge, which leave that one alone.
void AddFeatures(Node& manager) {
    // The mask for lessons that point at one square spot; the lessons with another target pass
    // their own size.
    constexpr Vector2 cell{190, 190};
    Add<MoneyTutorial>(manager, "MoneyTutorial", cell);
    Add<MergeMoneyTutorial>(manager, "MergeMoneyTutorial", cell);
    Add<SecondProducerTutorial>(manager, "SecondProducerTutorial", cell, 2);
    Add<OrderedProducerTutorial>(manager, "OrderedProducerTutorial", cell);
    Add<DisappearProducerTutorial>(manager, "DisappearProducerTutorial", cell);
    Add<UnlockedItemProducerTutorial>(manager, "UnlockedItemProducerTutorial", cell);
    Add<EnergyCratesTutorial>(manager, "EnergyCratesTutorial", cell, 2);
    Add<RewardCratesTutorial>(manager, "RewardCratesTutorial", cell, 2);
    Add<BubbleObstacleTutorial>(manager, "BubbleObstacleTutorial", cell, 2);
    Add<JokerBoosterTutorial>(manager, "JokerBoosterTutorial", cell);
    Add<SplitterBoosterTutorial>(manager, "SplitterBoosterTutorial", cell);
    Add<KeyItemTutorial>(manager, "KeyItemTutorial", cell);
    Add<ToolTutorial>(manager, "ToolTutorial", cell, 3);
    // The masks of this lesson and the next repeat by hand those of the TaskReady steps, 340 by
    // 400, and of FirstNextQuestTutorial, 420 by 340. A resize has to be made in both places to
    // keep them equal.
    Add<ToolCustomerTutorial>(manager, "ToolCustomerTutorial", {340, 400});
    Add<ToolQuestTutorial>(manager, "ToolQuestTutorial", {420, 340});
    Add<InventoryTutorial>(manager, "InventoryTutorial", cell, 2);
    Add<ShopTutorial>(manager, "ShopTutorial", {130, 130}, 2);
    Add<FirstNeedMoreEnergyTutorial>(manager, "FirstNeedMoreEnergyTutorial", cell, 2);
    // Takes its name alone, without mask or keys, so it cannot go through Add, which passes a
    // whole wiring.
    manager.AddChild("HintTutorial")->Add<HintTutorial>("HintTutorial");
}

} // namespace

Ref<TutorialManager> BuildTutorialManager(Node& parent) {
    // Hands over the functions under the names by which the templates are looked up, so a renamed
    // string must change wherever it is used too.
    Templates::Register("TutorialOverlay", BuildTutorialOverlay);
    Templates::Register("TutorialPointer", BuildTutorialPointer);

    // Of two tutorials that wait for the same event, the earlier one hears of it first.
    Node& manager = parent.AddChild("TutorialManager");
    // The lessons of the first game go in ahead of the feature lessons, which gives them
    // precedence where both wait for one event.
    AddFirstGame(manager);
    AddFeatures(manager);
    // Added last, so the lessons are already children of the node when the component is created.
    return manager.Add<TutorialManager>();
}

} // namespace Korvel::Merge
