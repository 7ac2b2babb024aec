#include "framework/utilities/ScrollRectExtensions.h"

#include "framework/FrameworkTest.h"

namespace Korvel {
namespace {

using namespace ScrollRectExtensions;

/// 1100 units of content behind a viewport of 100, scrolled to the middle.
struct View {
    Ref<Node> Viewport() const { return Window; }
    Ref<Node> Content() const { return Strip; }
    Vector2 NormalizedPosition() const { return Position; }
    void SetNormalizedPosition(Vector2 position) { Position = position; }

    Ref<Node> Window = Scene::Root().AddChild("Viewport", Placement::Centered({100, 100}, {70, 30}));
    Ref<Node> Strip = Window->AddChild("Content", Placement::Centered({100, 1100}));
    Vector2 Position{0.5f, 0.5f};
};

using ScrollRectExtensionsTest = FrameworkTest;

TEST_F(ScrollRectExtensionsTest, CentresATargetAsFarAsTheContentAllows) {
    View view;
    view.Window->SetScale(2);
    const auto near = view.Content()->AddChild("Near", Placement::Centered({20, 20}, {10, 250}));
    const auto last = view.Content()->AddChild("Last", Placement::Centered({20, 20}, {0, -540}));
    EXPECT_EQ(GetNormalizedPosition(view, last, Axis::Vertical), 0);
    EXPECT_EQ(GetNormalizedPosition(view, near, Axis::Horizontal), 0.5f);
    ScrollToCenter(view, near, Axis::Vertical);
    EXPECT_EQ(view.Position, (Vector2{0.5f, 0.75f}));
}

} // namespace
} // namespace Korvel
