#pragma once

#include <limits>

#include "engine/ui/Layout.h"

namespace Korvel::Engine {

/// Sizes its node to what the node's text, picture or layout group asks for.
class ContentFitter : public Component, public ILayoutController {
public:
    struct Wiring {
        bool Width = false;
        bool Height = false;
        Vector2 Least;
        /// Unbounded unless it is given: the content of a long list may grow past any size that one might pick.
        Vector2 Most{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    };

    explicit ContentFitter(Wiring wiring) : _wiring(wiring) {}

    void FitSelf() override;

private:
    Wiring _wiring;
};

/// Keeps its node's width at a multiple of its height.
class AspectFitter : public Component, public ILayoutController {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

    AspectFitter(Mode mode, float ratio) : _mode(mode), _ratio(ratio) {}

    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);

    void FitSelf() override;

private:
    const Mode _mode;
    float _ratio;
};

} // namespace Korvel::Engine
