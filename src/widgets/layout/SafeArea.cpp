/*
 * Turns the device's safe area into anchors for a node. The top and bottom insets become fractions
 * of the canvas, edges that are not wanted are opened up to 0 or 1, and the banner is added in
 * canvas units. The component then divides by the canvas size again to get its anchors.
 */
#include "widgets/layout/SafeArea.h"

#include "engine/device/Device.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Node.h"

namespace Korvel {

namespace {

Vector2 AsFraction(Vector2 point) {
    return {point.X / CanvasSize.X, point.Y / CanvasSize.Y};
}

} // namespace

float SafeAreaData::GetBannerHeight(bool useBanner) const {
    return useBanner ? Percent * CanvasSize.Y : 0;
}

Rect SafeAreaData::GetNormalisedSafeArea() const {
    const Rect safe = Device::SafeArea();
    return {{0, AsFraction(safe.Min - CanvasRect.Min).Y}, {1, AsFraction(safe.Max - CanvasRect.Min).Y}};
}

const SafeAreaData& SafeArea::Data() {
    static constexpr SafeAreaData data;
    return data;
}

float SafeArea::GetBannerPercent() {
    return Data().Percent;
}

Rect SafeArea::GetSafeArea(bool useBanner, bool top, bool bottom) {
    Rect area = Data().GetNormalisedSafeArea();
    if (!bottom)
        area.Min.Y = 0;
    if (!top)
        area.Max.Y = 1;
    // On a canvas 1000 high, a bottom inset of 0.05 and a banner of 0.09 put the lower edge at 50
    // + 90 = 140.
    return {area.Min * CanvasSize + Vector2{0, Data().GetBannerHeight(useBanner)}, area.Max * CanvasSize};
}

void SafeAreaComponent::OnCreated() {
    const Rect area = SafeArea::GetSafeArea(_wiring.UseBanner, _wiring.Top, _wiring.Bottom);
    GetNode().SetAnchors(AsFraction(area.Min), AsFraction(area.Max));
}

} // namespace Korvel
