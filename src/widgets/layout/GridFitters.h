#pragma once

#include "engine/core/Math.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class AspectFitter;
class GridLayout;
} // namespace Korvel::Engine

namespace Korvel::Merge {

/// Scales a grid's cells and spacing with the width of its own node.
class GridLayoutCellScaler : public BaseUIComponent {
public:
    struct Wiring {
        Ref<GridLayout> LayoutGroup;
        Vector2 Size{155, 155};
        Vector2 Spacing{30, 30};
        float ReferenceWidth = 764.7f;
        /// What is fitted keeps the value above.
        bool FitX = false;
        bool FitY = false;
        bool FitSpacing = false;
    };

    bool Initialized = false;

    explicit GridLayoutCellScaler(Wiring wiring) : _wiring(wiring) {}

    Vector2 Spacing() const { return _wiring.Spacing; }
    void SetSpacing(Vector2 spacing) { _wiring.Spacing = spacing; }
    /// For the owner to call once the node has its width. It does nothing in a scene without an App.
    void Adjust();

private:
    Wiring _wiring;
};

/// Makes room at the top of the grid on its node for a picture that keeps its proportions.
class LayoutGroupPaddingTopFitter : public BaseComponent {
public:
    explicit LayoutGroupPaddingTopFitter(Ref<AspectFitter> fitter) : _fitter(fitter) {}

    void Adjust();

private:
    void OnCreated() override { Adjust(); }

    Ref<AspectFitter> _fitter;
};

} // namespace Korvel::Merge
