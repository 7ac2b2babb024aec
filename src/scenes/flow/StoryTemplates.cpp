/*
 * Builds the dialogue overlay and the intro. The dialogue manager receives BuildDialogues as a
 * function, and the Dialogues component receives a creator that turns an item of data into a
 * speech bubble or a picture in the scrolling column. Bubbles are laid out from one side and
 * mirrored for the other. The tweeners that make things appear are attached while building, and
 * the components get references to most of them.
 */
#include "scenes/flow/StoryTemplates.h"

#include "data/catalogues/DialogueVisuals.h"
#include "flow/dialogue/DialogueManager.h"
#include "flow/dialogue/Dialogues.h"
#include "flow/intro/Intro1.h"
#include "flow/intro/IntroManager.h"
#include "framework/serialization/EnumName.h"
#include "scenes/widgets/Buttons.h"
#include "widgets/texts/Localization.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;
using namespace Tweener;

constexpr float RowWidth = 1020;
constexpr float RowHeight = 300;

// The scale grows from nothing to full size, and the OutBack ease carries it slightly past the end
// before it settles.
Ref<ScaleTweener> Springs(Node& node, float duration, float delay = 0) {
    return node.Add<ScaleTweener>(Vector2{}, Vector2{1, 1},
                                  TweenSettings{.Duration = duration, .Delay = delay, .Ease = Ease::OutBack});
}

/// Those who live in the house speak from the left, and their visitors from the right.
bool IsAtHome(CustomerNames name) {
    return name == CustomerNames::Veyla || name == CustomerNames::Sootwick;
}

Ref<Dialogue> BuildSpeechBubble(Node& parent, const DialogueItemData& item) {
    const Vector2 side = IsAtHome(item.Name) ? Anchor::Left : Anchor::Right;
    // Horizontal offsets below are multiplied by this sign, so one set of numbers serves both
    // sides. The frame's centre is 124 from the left edge for a resident and 124 from the right
    // edge for a visitor.
    const float inwards = IsAtHome(item.Name) ? 1 : -1;
    Node& root = parent.AddChild("SpeechBubble", Sized(RowWidth, RowHeight));

    Node& frame = Plate(root, "Frame", Placement::At(side, {inwards * 124, -24}, {236, 236}), "ui/rounded");
    Plate(frame, "Inside", Placement::Fill(Insets::All(9)), "ui/rounded", Color::Hex(0xffffff, 0.72f));
    // The portrait stands 9 above the bottom of the frame and is 288 high, so its top rises 61
    // above the frame, which is 236 high.
    Node& portrait = frame.AddChild("Portrait", Placement::Docked(Anchor::Bottom, {0, 9}, {240, 288}));
    const auto character =
        Templates::Instantiate<Character>(DialoguesVisualDataManager::GetData(item.Name).Character, portrait);
    // The expression is passed by the name of its enum value, so renaming a value changes what the
    // character is asked for.
    character->Initialize(item.Name, EnumName(item.Expression));

    const bool isThought = item.BubbleType == DialogueBubbleType::Thinking;
    const Color paper = isThought ? Color::Hex(0xe6f1fb) : Paper;
    // The bubble begins 290 from the speaker's edge and is 724 wide, which ends 6 short of the far
    // edge of the row.
    Node& bubble = root.AddChild("Bubble", Placement::Docked(side, {inwards * 290, -24}, {724, 236}));
    // The puffs and the tail are added before the paper, which hides the parts that reach under
    // it.
    if (isThought) {
        // The first puff has a radius of 22 and its centre is 12 outside the paper, so it tucks 10
        // under the edge. The second is smaller and stands apart, farther out and lower, towards
        // the speaker.
        Plate(bubble, "Puff", Placement::At(side, {inwards * -12, -20}, {44, 44}), "ui/circle", paper);
        Plate(bubble, "Puff", Placement::At(side, {inwards * -42, -48}, {22, 22}), "ui/circle", paper);
    } else {
        // A square of 56 turned by 45 degrees makes the tail. Its centre is 2 inside the paper's
        // edge, so a little less than half of it shows as a point.
        Plate(bubble, "Tail", Placement::At(side, {inwards * 2, -10}, {56, 56}), "ui/rounded-small", paper)->SetRotation(45);
    }
    Plate(bubble, "Paper", Placement::Fill(), "ui/rounded", paper);
    Localize(Label(bubble, "Text", Placement::Fill({40, 38, 36, 18}), {},
                   Body(42, isThought ? Color::Hex(0x4d5f7c) : Ink, TextAlign::Left)),
             item.Localized, "Dialogues");
    // The tag takes the speaker's side but the top edge of the bubble. It straddles that edge,
    // with 29 of its height inside, and the text starts at 38 to stay below it.
    Node& tag = Plate(bubble, "Name", Placement::At({side.X, 1}, {inwards * 160, 2}, {256, 62}), "ui/capsule");
    Label(tag, "Title", Placement::Fill({16, 0, 16, 0}),
          Localization::GetText(Localization::COMMON, "Name/" + EnumName(item.Name)), OneLine(Body(38, White)));

    // The frame springs up first. The portrait and the bubble follow 0.05 seconds later and take
    // 0.3, so the whole row is in place after 0.35 seconds.
    return root.Add<SpeechBubble>({
        .Speaker = item.Name,
        .Tinted = {frame.Get<Image>(), tag.Get<Image>()},
        .Character = character,
        .CircleTweener = Springs(frame, 0.25f),
        .ImageTweener = Springs(portrait, 0.3f, 0.05f),
        .BubbleTweener = Springs(bubble, 0.3f, 0.05f),
    });
}

Ref<Dialogue> BuildImageBubble(Node& parent, const DialogueItemData& item) {
    Node& root = parent.AddChild("ImageBubble", Sized(RowWidth, 500));
    Node& picture = Icon(root, "Image", Sized(700, 460), item.Sprite)->GetNode();
    // The tilt raises the picture's height from 460 to about 484, which still fits the row of 500.
    picture.SetRotation(-2);
    return root.Add<ImageBubble>(Springs(picture, 0.35f));
}

Ref<Dialogues> BuildDialogues(Node& parent) {
    Node& root = Backdrop(parent, "Dialogues", Color::Hex(0x1e1208, 0.55f));
    Node& view = root.AddChild("ScrollView", Placement::Fill({0, 190, 0, 290}));
    // The column starts with no height, and the scroll view takes it as its content.
    Node& column = Column(view, "Content", Placement::Band(Anchor::Top, 0), 20);
    const auto scroll = view.Add<ScrollView>({.Content = column});

    // The button spans 85 to 235 above the bottom, and the scroll view ends at 290, so the bubbles
    // don't run under it.
    const Placement foot = Placement::At(Anchor::Bottom, {0, 160}, {440, 150});
    LocalizedLabel(root, "Hint", Placement::Centered({380, 70}, {0, -796}), "Dialogue/Hint", OneLine(Outlined(40)));
    const auto next = ActionButton(root, "ContinueButton", foot, "Map/Continue");
    Springs(next->GetNode(), 0.3f);
    // The button starts hidden, and the component gets the reference with which to show it.
    next->GetNode().SetActive(false);

    return root.Add<Dialogues>({
        .ScrollRect = scroll,
        .AutoActiveScroll = view.Add<AutoActiveVerticalScrollComponent>(scroll),
        .ContinueButton = next,
        .Appearance = root.Add<FadeTweener>(0.0f, 1.0f, TweenSettings{.Duration = 0.25f}),
        .Creator = [](Node& list, const DialogueItemData& item) {
            // Whatever isn't an image is built as a speech bubble, so a new dialogue type would
            // land there unless it gets a branch of its own.
            return item.Type == DialogueType::Image ? BuildImageBubble(list, item) : BuildSpeechBubble(list, item);
        },
    });
}

} // namespace

Ref<DialogueManager> BuildDialogueManager(Node& layer) {
    // The overlay isn't built here. The manager gets the layer and the builder, and can make it
    // when a dialogue calls for it.
    return layer.AddChild("DialogueManager")->Add<DialogueManager>(layer, BuildDialogues);
}

Ref<IntroManager> BuildIntro(Node& layer) {
    Node& root = layer.AddChild("IntroManager", Placement::Fill());
    Node& step = Backdrop(root, "Intro1", Color::Hex(0x1e1208));
    // The film's node comes before the text, so the text lies over the picture.
    Node& screen = step.AddChild("Video", Placement::Fill());
    Node& text = LocalizedLabel(step, "Text", Sized(860, 500), "Intro/Text", Body(64, Paper))->GetNode();
    const auto film = step.Add<Intro1>({
        .VideoPlayer = step.Add<FilmPlayer>({"Intro", screen}),
        .Video = screen,
        .TextFadeTweener = text.Add<FadeTweener>(0.0f, 1.0f, TweenSettings{.Duration = 2, .Ease = Ease::OutCubic}),
    });
    // The manager takes a list of skippable steps, and this film is its single entry.
    return root.Add<IntroManager>(std::vector<Ref<Skippable>>{film});
}

} // namespace Korvel::Merge
