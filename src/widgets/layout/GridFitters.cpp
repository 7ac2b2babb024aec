/*
 * Changes grids by copying their settings, altering a few fields and setting them back, so the
 * other fields keep their values. One component works from its node's width, the other from a
 * picture's height.
 */
#include "widgets/layout/GridFitters.h"

#include "engine/scene/Node.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroups.h"
#include "widgets/App.h"

namespace Korvel::Merge {

void GridLayoutCellScaler::Adjust() {
    // A node 382.35 wide against a reference of 764.7 gives 0.5, which turns cells of 155 into
    // 77.5.
    const float factor = GetNode().Size().X / _wiring.ReferenceWidth;
    if (!App::GetCanvasScaler() || std::isnan(factor))
        return;

    GridLayout::Wiring grid = _wiring.LayoutGroup->Settings();
    grid.CellSize = _wiring.Size * Vector2{_wiring.FitX ? 1 : factor, _wiring.FitY ? 1 : factor};
    grid.Spacing = _wiring.Spacing * (_wiring.FitSpacing ? 1 : factor);
    _wiring.LayoutGroup->SetSettings(grid);
    Initialized = true;
}

void LayoutGroupPaddingTopFitter::Adjust() {
    if (!_fitter)
        return;
    // The picture is fitted first, because its resulting height becomes the padding.
    _fitter->FitSelf();
    GridLayout& group = GetNode().Get<GridLayout>();
    GridLayout::Wiring grid = group.Settings();
    grid.Padding.Top = std::trunc(_fitter->GetNode().Size().Y);
    group.SetSettings(grid);
}

} // namespace Korvel::Merge
