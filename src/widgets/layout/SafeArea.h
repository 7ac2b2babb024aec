#pragma once

#include "engine/core/Math.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// How much of the screen the interface may use.
struct SafeAreaData {
    /// The height of the banner strip, as a fraction of the screen's.
    float Percent = 0.09f;

    float GetBannerHeight(bool useBanner) const;
    /// In fractions of the screen. Only the insets at the top and the bottom count.
    Rect GetNormalisedSafeArea() const;
};

namespace SafeArea {

const SafeAreaData& Data();
float GetBannerPercent();
/// In canvas units from the bottom-left corner. Without `top` or `bottom` the area reaches that edge.
Rect GetSafeArea(bool useBanner, bool top, bool bottom);

} // namespace SafeArea

/// Anchors its node, a child of one that covers the screen, to the safe area, once.
class SafeAreaComponent : public BaseComponent {
public:
    struct Wiring {
        bool UseBanner = false;
        bool Top = true;
        bool Bottom = true;
    };

    explicit SafeAreaComponent(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreated() override;

    Wiring _wiring;
};

} // namespace Korvel
