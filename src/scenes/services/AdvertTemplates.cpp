/*
 * Builds the advert manager with its provider, and the overlays that stand in for real adverts.
 * The interstitial, the rewarded video and the advert card share one full-screen backdrop and
 * differ in what ends them: the first two leave that to their overlay component, while the card
 * runs its own timer. Templates are registered as builders under a name, so registering builds no
 * nodes.
 */
#include "scenes/services/AdvertTemplates.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "framework/adverts/AdvertService.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "services/ads/DummyAdvertisement.h"
#include "services/ads/DummyOverlays.h"
#include "services/ads/MaxAdvertisement.h"

namespace Korvel::Merge {

using namespace Advertisement;
using namespace Theme;

namespace {

/// Over everything that the game shows.
constexpr int AdvertOrder = 1000;
constexpr float CardSeconds = 3;
constexpr Placement CloseCorner = Placement::At(Anchor::TopRight, {-90, -96}, {100, 106});

// The 1700-unit rays are larger than the tag, card and figure around them, and clipping cuts them
// at the backdrop's edges. The returned node belongs to the tree, and callers add their own
// controls to it.
Node& FullScreenAdvert(Node& parent, std::string name) {
    Node& root = Backdrop(parent, std::move(name), Color::Hex(0x2a6f97));
    root.SetSortingOrder(AdvertOrder);
    root.SetClipsChildren(true);
    Rays(root, "Rays", Placement::Centered({1700, 1700}, {0, 120}), White.WithAlpha(0.22f));
    Node& tag = Plate(root, "Tag", Placement::At(Anchor::TopLeft, {200, -96}, {320, 72}), "ui/pill-dark");
    LocalizedLabel(tag, "Label", Placement::Fill({20, 2, 20, 2}), "Advert/Tag", OneLine(Body(36, White)));
    LocalizedLabel(root, "Headline", Placement::Centered({920, 220}, {0, 560}), "Advert/Headline", Outlined(92));
    BuildCharacter(root, "Character", Placement::Centered({520, 624}, {0, 130}), "Sootwick", "Happy");
    Node& counter = Card(root, "Slogan", Placement::Centered({860, 220}, {0, -280}));
    Icon(counter, "Product", Placement::At(Anchor::Left, {120, 4}, {150, 150}), "items/SootwickCrackers-0");
    LocalizedLabel(counter, "Label", Placement::Fill({220, 16, 36, 24}), "Advert/Slogan", Body(48));
    return root;
}

// Overlay must accept a text and a close button. Nothing is subscribed here, and the text starts
// empty, so the countdown and the closing are up to the component.
template <class Overlay>
Ref<Overlay> BuildCountdown(Node& parent, const char* name) {
    Node& root = FullScreenAdvert(parent, name);
    return root.Add<Overlay>(
        {.TimeText = Label(root, "TimeText", Placement::At(Anchor::Bottom, {0, 260}, {400, 100}), {}, Outlined(72)),
         .CloseButton = RoundButton(root, "CloseButton", CloseCorner, "ui/cross", Tone::Grey).Button});
}

// The whole strip is one button. It does not use the full-screen backdrop, so it sets the sorting
// order itself.
Ref<DummyBanner> BuildBanner(Node& parent) {
    const ButtonParts banner = TextButton(parent, "DummyBanner", Placement::Band(Anchor::Bottom, 150), {}, Tone::Blue);
    Localize(banner.Label, "Advert/Headline");
    banner.Root->SetSortingOrder(AdvertOrder);
    return banner.Root->Add<DummyBanner>(banner.Button);
}

} // namespace

Ref<AdvertisementManagerEx> BuildAdvertisementManager(Node& parent) {
    // The manager takes a function that makes the provider, not a finished provider; what it makes
    // becomes a child of the node passed in.
    return parent.AddChild("AdvertisementManager")->Add<AdvertisementManagerEx>([](Node& manager) {
        return manager.AddChild("MaxAdvertisement")->Add<MaxAdvertisement>();
    });
}

void RegisterAdvertTemplates() {
    Templates::Register("DummyAdvertisement",
                        [](Node& parent) { return parent.AddChild("DummyAdvertisement")->Add<DummyAdvertisement>(); });
    // Templates are looked up by string, so a key here and the name asked for must be spelt alike.
    Templates::Register("DummyBanner", BuildBanner);
    Templates::Register("DummyInsterstitial",
                        [](Node& parent) { return BuildCountdown<DummyInsterstitial>(parent, "DummyInsterstitial"); });
    Templates::Register("DummyRewardedVideo",
                        [](Node& parent) { return BuildCountdown<DummyRewardedVideo>(parent, "DummyRewardedVideo"); });
}

void ShowMediationTestSuite() {
    if (const auto provider = AdvertService::Current().GetAdvertisement().As<MaxAdvertisement>())
        provider->ShowMediationTestSuite();
}

// The callback gets true when the bar has filled and false when the cross is clicked. It is called
// without a test, so it must not be empty.
void ShowAdvertCard(std::function<void(bool wasWatched)> ended) {
    Node& card = FullScreenAdvert(Scene::Root(), "AdvertCard");
    LocalizedLabel(card, "Hint", Placement::At(Anchor::Bottom, {0, 300}, {900, 80}), "Advert/Hint", Outlined(44));
    const Ref<Image> fill =
        Bar(card, "Progress", Placement::At(Anchor::Bottom, {0, 210}, {760, 48}), Tone::Orange).Fill;
    fill->SetFillAmount(0);

    // The card goes at once, which takes the other way of ending it along.
    const auto end = [&card, ended = std::move(ended)](bool wasWatched) {
        card.DestroyNow();
        ended(wasWatched);
    };
    // Linear easing makes the bar show real progress: half full after 1.5 of the 3 seconds.
    // Unscaled time keeps that pace when the game's clock is slowed or stopped.
    Tween::Value(card, 0, 1, CardSeconds, [fill](float amount) { fill->SetFillAmount(amount); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete(&card, [end] { end(true); });
    RoundButton(card, "CloseButton", CloseCorner, "ui/cross", Tone::Grey).Button->Clicked.Subscribe(&card, [end] {
        end(false);
    });
}

} // namespace Korvel::Merge
