/*
 * Builds small trees of boxes with layout groups, fitters and scroll views, steps the application
 * and compares the resulting sizes and positions with worked numbers. The scrolling tests go
 * through Input as a player's drag would, with Pull spreading the movement over several frames.
 * The root's centre is the origin and Y points up.
 */
#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

namespace Korvel::Engine {
namespace {

class LayoutTest : public testing::Test {
protected:
    static Ref<Node> Box(Node& parent, Vector2 size) { return parent.AddChild("Box", Placement::Centered(size)); }

    // A view of 400 by 400 that scrolls its content along one axis and leaves the other fixed.
    static Ref<ScrollView> Scroller(Node& parent, Vector2 contentSize, bool isHorizontal) {
        const Ref<Node> view = Box(parent, {400, 400});
        return view->Add<ScrollView>(
            {.Content = Box(view, contentSize), .Horizontal = isHorizontal, .Vertical = !isHorizontal});
    }

    void Pull(Vector2 way, bool releases = true) {
        Input::Push(WindowEvents::PointerDown{});
        // One move per step gives the view a speed to coast with. A single jump would come in one
        // frame.
        for (int move = 1; move <= 10; ++move) {
            Input::Push(WindowEvents::PointerMoved{way * (move / 10.0f)});
            _application.Step();
        }
        // Without the release the drag is still held when Pull returns, so nothing coasts.
        if (releases)
            Input::Push(WindowEvents::PointerUp{way});
        _application.Step();
    }

    Application _application;
};

TEST_F(LayoutTest, NestedGroupsGrowWithTheirChildrenInOneFrameAndThenRest) {
    const Ref<Node> column = Box(Scene::Root(), {300, 0});
    column->Add<LinearLayout>(
        {.Direction = Axis::Vertical, .Spacing = 10, .Padding = Insets::All(20), .Stretches = true});
    column->Add<ContentFitter>({.Height = true});
    const Ref<Node> grid = Box(column, {});
    grid->Add<GridLayout>({.CellSize = {100, 50}, .Spacing = {10, 10}, .AlignsLastRow = true});
    grid->Add<ContentFitter>({.Height = true});
    const Ref<Node> footer = Box(column, {0, 40});
    Ref<Node> cell;
    for (int count = 0; count < 3; ++count)
        cell = Box(grid, {});

    _application.Step();
    // The padding leaves 260 for the grid, which fits two cells of 100 with a gap of 10. Three
    // cells make two rows, 50 + 10 + 50 = 110, and the column is 20 + 110 + 10 + 40 + 20 = 200
    // high.
    EXPECT_EQ(column->Size(), (Vector2{300, 200}));
    // The third cell is alone in the second row, which reaches from 20 down to -30, and is centred
    // in it.
    EXPECT_EQ(cell->Position(), (Vector2{0, -5}));
    EXPECT_EQ(footer->Bounds(), (Rect{{-130, -80}, {130, -40}}));

    const int arranged = Layout::ArrangeCount();
    footer->SetScale(2);
    _application.Step();
    // A change of scale must not set off another arrangement.
    EXPECT_EQ(Layout::ArrangeCount(), arranged);

    cell->SetActive(false);
    Layout::Rebuild(column);
    // One row fewer takes away 50 and its gap of 10.
    EXPECT_EQ(column->Size().Y, 140);
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndFreezesWhenSwitchedOff) {
    const Ref<Node> row = Box(Scene::Root(), {500, 100});
    const Ref<LinearLayout> layout = row->Add<LinearLayout>({.Spacing = 20});
    const Ref<Node> fixed = Box(row, {80, 50});
    const Ref<Node> flexible = Box(row, {10, 50});
    flexible->Add<LayoutChild>({.Flexible = 1});
    _application.Step();
    // The row starts at -250. The fixed box takes 80 and the gap 20, and the flexible box gets the
    // remaining 400 instead of its own 10.
    EXPECT_EQ(flexible->Bounds(), (Rect{{-150, -25}, {250, 25}}));

    layout->SetEnabled(false);
    fixed->SetActive(false);
    _application.Step();
    // A working layout would close the gap left by the hidden box and start this one at -250.
    EXPECT_EQ(flexible->Bounds().Min.X, -150);
}

TEST_F(LayoutTest, AListCoastsAfterAFlingAndSpringsBackFromItsEnd) {
    const Ref<ScrollView> list = Scroller(Scene::Root(), {400, 4400}, false);
    list->SetVerticalPosition(1);
    EXPECT_EQ(list->Content().Bounds().Max.Y, 200);

    Pull({0, -150});
    // The list already stands at its top, so pulling down by 150 drags it past the end, to which
    // it must return within two seconds.
    EXPECT_GT(list->NormalizedPosition().Y, 1);
    _application.Run(2);
    EXPECT_NEAR(list->NormalizedPosition().Y, 1, 1e-5);

    Pull({0, 150});
    _application.Run(3);
    // Beyond the 150 of the drag itself, the list must coast at least another 100 before it comes
    // to rest.
    EXPECT_GT(list->Content().Bounds().Max.Y, 200 + 150 + 100);
    EXPECT_EQ(list->Velocity(), Vector2{});
}

TEST_F(LayoutTest, ADragAcrossAListGoesToThePagesAroundIt) {
    const Ref<ScrollView> pages = Scroller(Scene::Root(), {2000, 400}, true);
    const Ref<ScrollView> list = Scroller(pages->Content(), {400, 2000}, false);
    // The drag is mostly sideways, which the inner list cannot follow, so the pages take the whole
    // 150 and the list stays put.
    Pull({-150, 30}, false);
    EXPECT_NEAR(pages->Content().LocalPosition().X, -150, 0.01);
    EXPECT_EQ(list->Content().LocalPosition(), Vector2{});
}

} // namespace
} // namespace Korvel::Engine
