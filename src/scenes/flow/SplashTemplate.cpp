#include "scenes/flow/SplashTemplate.h"

#include "scenes/theme/Theme.h"
#include "scenes/widgets/Indicators.h"
#include "widgets/effects/ThemedComponents.h"

namespace Korvel::Merge {

namespace {

constexpr const char* Picture = "brand/splash";
constexpr const char* Logo = "brand/logo";

} // namespace

void WarmSplash() {
    // The logo is rasterised on this thread with the window's first picture, before the splash starts on the other,
    // which is still at it when the loading screen's first frame comes: that frame would wait for the logo after it.
    Sprite(Logo).Preload();
    Sprite(Picture).Warm();
}

SplashParts BuildSplash(Node& parent, std::string name) {
    using namespace Theme;
    Node& root = Plate(parent, std::move(name), Placement::Fill(), Picture);
    root.SetHitTarget(true);
    root.Add<TemplatePrepareImage>(ViewSpriteType::Splash);
    Icon(root, "Logo", Placement::At(Anchor::Top, {0, -380}, {900, 315}), Logo)
        ->GetNode()
        .Add<TemplatePrepareImage>(ViewSpriteType::Logo);

    Node& container = root.AddChild("Container", Placement::Band(Anchor::Bottom, 260));
    WaitingLabel(container, "Waiting", Placement::Centered({800, 90}, {0, 50}), "Splash/Loading", Outlined(56));
    const Ref<Text> id = Label(container, "ID", Placement::At(Anchor::Bottom, {0, 60}, {900, 50}), {}, Outlined(30));
    id->SetRich(false);
    return {root, container, id};
}

} // namespace Korvel::Merge
