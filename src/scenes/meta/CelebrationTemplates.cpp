/*
 * Builds the popups for a new level, a completed map and a new map, all on a bare frame with
 * turning rays and a ribbon. The first two fire their confetti as soon as the popup starts to
 * show. The new map popup leaves that to PadlockAnimation, which fires it in the middle of its
 * timeline, when the lock has sprung open. Nodes added later are drawn in front, so the order of
 * the calls is part of the look.
 */
#include "engine/animation/Tween.h"
#include "engine/ui/TextReveal.h"
#include "meta/level/LevelUpPopup.h"
#include "meta/maps/popups/NewMapPopup.h"
#include "scenes/meta/MapPopupTemplates.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/PopupFrame.h"
#include "scenes/widgets/RewardTemplates.h"

namespace Korvel::Merge {
namespace {

using namespace Theme;

// Confetti would otherwise start when its node is enabled; with that off, it waits for a call to
// Play from the popup's event or the padlock's timeline.
Ref<Particles> AddConfetti(Node& parent, float height) {
    Particles::Wiring confetti = Effects::Confetti();
    confetti.PlaysOnEnable = false;
    return parent.AddChild("Confetti", Placement::Centered({}, {0, height}))->Add<Particles>(std::move(confetti));
}

// The subscription gets a bare pointer, which works because the particles sit below the popup's
// own node and so live as long as the popup does.
void CheerOnShow(BasePopup& popup, float height) {
    popup.ShowStarted.Subscribe(AddConfetti(popup.GetNode(), height).Get(), &Particles::Play);
}

// The ribbon starts without text. The caller either localizes the returned label or adds a
// TextReveal to its node.
Ref<Text> AddBanner(Node& body, float height) {
    return Ribbon(body, "Ribbon", Placement::Centered({880, 180}, {0, height}), {});
}

/// A padlock that rattles, springs open and drops away from the prize behind it.
class PadlockAnimation : public Component, public IUnlockAnimation {
public:
    void SetPicture(Sprite picture) override { _picture->SetSprite(std::move(picture)); }

    // Restores what Play changes on the prize, the lock and the shackle. A step added to Play that
    // touches another property needs its starting value set here as well, or a second run begins
    // where the first one ended.
    void Rewind() override {
        // The running timeline has to stop first, or it would go on writing over the values set
        // below.
        _timeline.Kill();
        _prize->SetScale(0.6f);
        _prize->SetAlpha(0);
        _lock->SetAnchoredPosition({});
        _lock->SetRotation(0);
        _lock->SetAlpha(1);
        _shackle->SetAnchoredPosition(ShackleShut);
        _shackle->SetRotation(0);
    }

    // The lock rattles until 0.6 s, the shackle springs up until 0.85 s, and after a pause the
    // confetti fires at 1.05 s. From that moment the lock drops away while the prize fades in and
    // grows, and the prize's scale ends last, at 1.75 s. Play does not reset anything itself, so a
    // repeat needs Rewind before it.
    void Play() override {
        _timeline =
            Tween::Sequence(*this)
                .Append(Tween::ShakeRotation(_lock, 14, 0.6f, 6))
                .Append(Tween::MoveAnchored(_shackle, ShackleShut + Vector2{0, 70}, 0.25f).SetEase(Ease::OutBack))
                .Join(Tween::Rotate(_shackle, 16, 0.25f))
                .AppendInterval(0.2f)
                .AppendCallback(_confetti.Get(), &Particles::Play)
                .Append(Tween::MoveAnchored(_lock, {70, -420}, 0.5f).SetEase(Ease::InBack))
                .Join(Tween::Rotate(_lock, -35, 0.5f).SetEase(Ease::InQuad))
                .Join(Tween::Fade(_lock, 0, 0.5f).SetEase(Ease::InQuart))
                .Join(Tween::Fade(_prize, 1, 0.3f))
                .Join(Tween::Scale(_prize, 1, 0.7f).SetEase(Ease::OutBack));
    }

private:
    // Shared by Rewind and Play: the shackle rests at height 120 and opens to 120 + 70 = 190.
    static constexpr Vector2 ShackleShut{0, 120};

    // The prize is made before the lock, so the lock covers it, and the shackle before the case,
    // so its ends vanish behind the case. Both belong to the lock node and move, turn and fade
    // with it.
    void OnCreated() override {
        Node& node = GetNode();
        _prize = Card(node, "Prize", Sized(768, 506));
        _picture = Icon(_prize, "Picture", Placement::Centered({720, 450}, {0, 4}));
        _lock = node.AddChild("Lock");
        _shackle = Plate(_lock, "Shackle", Sized(240, 280), "maps/padlock/shackle");
        Plate(_lock, "Case", Placement::Centered({340, 290}, {0, -70}), "maps/padlock/case");
        _confetti = AddConfetti(node, 0);
        // Has to follow the creation of the nodes, since it writes to the prize, the lock and the
        // shackle.
        Rewind();
    }

    Ref<Node> _prize;
    Ref<Image> _picture;
    Ref<Node> _lock;
    Ref<Node> _shackle;
    Ref<Particles> _confetti;
    // Kept so that Rewind can stop it. The first Rewind comes from OnCreated, before any Play, and
    // so kills a tween that has not been set yet.
    Tween _timeline;
};

void BuildLevelUpPopup(Node& parent) {
    const PopupParts frame = BarePopup(parent, "LevelUpPopup");
    Rays(frame.Body, "Rays", Placement::Centered({1100, 1100}, {0, 230}));
    Localize(AddBanner(frame.Body, 600), "Popup/LevelUp/Title");

    // The star shares its center with the rays, 230 above the middle, so they seem to shine from
    // it. Level stays blank here and is handed to the popup component.
    Node& star = Plate(frame.Body, "Star", Placement::Centered({480, 480}, {0, 230}), "maps/level-star");
    star.AddChild("Twinkle")->Add<Particles>(Effects::Twinkle({560, 520}));
    const auto level =
        Label(star, "Level", Placement::Centered({240, 200}, {0, -8}), {}, OneLine(OnTone(Tone::Purple, 150)));

    Node& panel = Panel(frame.Body, "Rewards", Placement::Centered({860, 370}, {0, -230}));
    LocalizedLabel(panel, "Title", Placement::Band(Anchor::Top, 60, -32, 40), "Popup/Quest/Rewards", Body(44));
    const auto rewards = BuildRewardsRow(panel, "RewardsContainer", Placement::Centered({760, 200}, {0, -28}));
    const auto claim = ActionButton(frame.Body, "ClaimButton", Placement::Centered({440, 150}, {0, -540}), "Claim");
    // The component has to exist first, because CheerOnShow subscribes to its ShowStarted.
    CheerOnShow(frame.Add<LevelUpPopup>({level, claim, rewards}), 100);
}

// Both characters stand on one line: 190 - 540 / 2 and 100 - 360 / 2 both give -80. The ribbon's
// top edge is at -140 + 90 = -50 and it is added after them, so it hides their lowest 30 units. A
// change of height or position has to keep that overlap.
void BuildMapCompletedPopup(Node& parent) {
    const PopupParts frame = BarePopup(parent, "MapCompletedPopup");
    Rays(frame.Body, "Rays", Placement::Centered({1200, 1200}, {0, 140}));
    BuildCharacter(frame.Body, "Veyla", Placement::Centered({450, 540}, {-110, 190}), "Veyla", "Happy");
    BuildCharacter(frame.Body, "Sootwick", Placement::Centered({300, 360}, {200, 100}), "Sootwick", "Happy");
    CheerOnShow(frame.Add<MapCompletedPopup>(AddBanner(frame.Body, -140)->GetNode().Add<TextReveal>()), -100);
}

void BuildNewMapPopup(Node& parent) {
    const PopupParts frame = BarePopup(parent, "NewMapPopup");
    Rays(frame.Body, "Rays", Placement::Centered({1100, 1100}, {0, 130}));
    // The members of a braced list are evaluated in the order written, so this is also the order
    // in which the nodes are added: button, description, ribbon, animation. The animation's node
    // has no size and sits at height 130, the center of the rays, with the padlock and prize laid
    // out around it.
    frame.Add<NewMapPopup>({
        .UnlockButton = ActionButton(frame.Body, "UnlockButton", Placement::Centered({440, 150}, {0, -480}),
                                     "Popup/NewMapUnlocked/Unlock"),
        .Description = Label(frame.Body, "Description", Placement::Centered({900, 130}, {0, -270}), {}, Outlined(84)),
        .Player = AddBanner(frame.Body, 560)->GetNode().Add<TextReveal>(),
        .Animation = frame.Body->AddChild("Animation", Placement::Centered({}, {0, 130}))->Add<PadlockAnimation>(),
    });
}

} // namespace

void BuildCelebrationPopups(Node& parent) {
    BuildLevelUpPopup(parent);
    BuildMapCompletedPopup(parent);
    BuildNewMapPopup(parent);
}

} // namespace Korvel::Merge
