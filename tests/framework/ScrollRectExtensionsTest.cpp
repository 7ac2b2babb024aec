/*
 * Checks scrolling to a child of the content inside a moved and scaled viewport.
 */
#include "framework/utilities/ScrollRectExtensions.h"

#include "framework/FrameworkTest.h"

namespace Korvel {
namespace {

using namespace ScrollRectExtensions;
using ScrollRectExtensionsTest = FrameworkTest;

TEST_F(ScrollRectExtensionsTest, CentresATargetAsFarAsTheContentAllows) {
    Node& viewport = Scene::Root().AddChild("Viewport", Placement::Centered({100, 100}, {70, 30}));
    viewport.SetScale(2);
    Node& content = viewport.AddChild("Content", Placement::Centered({100, 1100}));
    Node& target = content.AddChild("Target", Placement::Centered({20, 20}, {0, 250}));
    Node& last = content.AddChild("Last", Placement::Centered({20, 20}, {0, -540}));
    ScrollView& view = viewport.Add<ScrollView>({.Content = content});

    ScrollToTop(view);
    // The content is 1000 taller than the viewport, so it can shift 500 either way from its
    // middle. Centring the target at 250 fits; the last child at -540 would need 540, so it stops
    // at 0, the bottom.
    EXPECT_EQ(GetNormalizedPosition(view, last, Axis::Vertical), 0);
    ScrollToCenter(view, target, Axis::Vertical);
    EXPECT_NEAR(target.Position().Y, viewport.Position().Y, 0.01);
}

} // namespace
} // namespace Korvel
