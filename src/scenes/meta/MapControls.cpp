/*
 * Builds the controls of a map: quest markers, and the continue, dialogue-switch and dialogue
 * buttons. Each starts from a ready-made button, then gets its sprites, labels and a motion of its
 * own. A marker comes back as a node with half-filled wiring, because the caller still has to add
 * its command, its dialogues and the quest component, while the buttons come back as finished
 * components. Markers and the dialogue button carry a transition; the other two buttons grow from
 * nothing.
 */
#include "scenes/meta/MapControls.h"

#include "engine/animation/ShowHide.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/Labels.h"
#include "widgets/dialogue/DialogueButton.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;
using namespace Tweener;

// ShowHide holds the pop motion of the node, and the TransitionComponent around it is what the
// wirings below take.
Ref<TransitionComponent> PopsUp(Node& node) {
    return node.Add<TransitionComponent>(node.Add<ShowHide>({.Elements = {{node, Motion::Pop()}}}));
}

void SpringsIn(Node& node) {
    node.Add<ScaleTweener>(Vector2{}, Vector2{1, 1}, TweenSettings{.Duration = 0.35f, .Ease = Ease::OutCubic});
}

Ref<ShowHide> BuildShine(Node& parent) {
    Node& shine = parent.AddChild("ShineGroup", Placement::Fill());
    // Negative insets push the glow out past the bubble, so that it shows around the card's edges.
    Plate(shine, "Glow", Placement::Fill({-110, -90, -110, -90}), "ui/glow", Gold);
    shine.AddChild("Twinkle")->Add<Particles>(Effects::Twinkle({340, 230}));
    return shine.Add<ShowHide>({.Elements = {{shine, Motion::Fade()}}});
}

} // namespace

QuestMarkerParts BuildQuestMarker(Node& parent, std::string name, Vector2 place, std::string titleKey) {
    // `place` is the middle of the button and y points up, so a marker 300 below the parent's top
    // has y = -300.
    const ButtonParts button =
        PictureButton(parent, std::move(name), Placement::At(Anchor::TopLeft, place, {270, 170}));
    Clickable(button);

    Node& bubble = button.Face->AddChild("Bubble", Placement::Centered({260, 136}));
    // The bubble bobs inside the button's face, 14 up and back without end, so the button itself
    // keeps its place.
    bubble.Add<AnchoredPositionTweener>(Vector2{}, Vector2{0, 14},
                                        TweenSettings{.Duration = 0.9f,
                                                      .Ease = Ease::InOutSine,
                                                      .Loop = Tween::Endless,
                                                      .LoopType = LoopType::Yoyo,
                                                      .PlayOnAwake = true});

    BaseMapQuest::Wiring wiring{.IconPassiveColor = White.WithAlpha(0.8f)};
    // Both looks must be set before the plates below, which take their first border and cost style
    // from Deactive. A new marker therefore starts out passive.
    wiring.Active = {"ui/card-green", "ui/button-green", OneLine(OnTone(Tone::Green, 46))};
    wiring.Deactive = {"ui/card", "ui/inset", OneLine(Body(46))};
    wiring.ShineGroup = BuildShine(bubble);
    Plate(bubble, "Tail", Placement::At(Anchor::Bottom, {0, -8}, {56, 40}), "ui/tail");
    wiring.BorderBG = Plate(bubble, "BorderBG", Placement::Fill(), wiring.Deactive.Border)->Get<Image>();
    wiring.Icon = Icon(bubble, "Icon", Placement::At(Anchor::Left, {62, 5}, {84, 84}));

    Node& plate = Plate(bubble, "TextBG", Placement::At(Anchor::Right, {-84, 5}, {132, 84}), "ui/inset");
    wiring.TextBG = plate.Get<Image>();
    wiring.Cost = Label(plate, "Cost", Placement::Fill({10, 0, 10, 6}), {}, wiring.Deactive.Cost);

    // Aligned to the bottom, a short title stays close to the bubble and a longer one grows
    // upwards.
    TextStyle title = Outlined(36);
    title.Vertical = VerticalAlign::Bottom;
    wiring.Title = Localize(Label(bubble, "Title", Placement::At(Anchor::Top, {0, 58}, {350, 100}), {}, title),
                            std::move(titleKey), Localization::MAPS);
    wiring.Transition = PopsUp(button.Root);
    return {button.Root, std::move(wiring)};
}

Ref<UIButton> BuildContinueButton(Node& parent) {
    const auto button =
        ActionButton(parent, "ContinueButton", Placement::At(Anchor::Bottom, {0, 220}, {440, 150}), "Map/Continue");
    SpringsIn(button->GetNode());
    return button;
}

Ref<SwitchButton> BuildSwitchDialoguesButton(Node& parent) {
    const ButtonParts button =
        IconButton(parent, "SwitchDialoguesButton", Placement::At(Anchor::BottomLeft, {130, 220}, {140, 146}), "💬");
    Clickable(button);
    SpringsIn(button.Root);
    // The switch works on the sprite of the button's own background, and starts switched on.
    return button.Root->Add<SwitchButton>(
        {.Toggle = button.Background, .ActiveSprite = "ui/card-green", .InactiveSprite = "ui/card", .IsOn = true});
}

Ref<DialogueButton> BuildDialogueButton(Node& parent) {
    // Only a size is given here, as the position is left to the parent that holds the button.
    const ButtonParts button = PictureButton(parent, "DialogueButton", Sized(130, 138), "ui/round-blue");
    Icon(button.Face, "Icon", Placement::Centered({76, 76}, {0, 4}), "💬");
    return Clickable<DialogueButton>(
        button, DialogueButton::Wiring{"ui/round-blue", "ui/round-purple", button.Background, PopsUp(button.Root)});
}

} // namespace Korvel::Merge
