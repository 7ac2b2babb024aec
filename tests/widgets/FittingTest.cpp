/*
 * Checks how widgets fit themselves to the space, the scroll position and the theme they are
 * given. Each test builds a small node tree with known sizes and then compares bounds, cell sizes,
 * active pieces or sprites with numbers worked out from them. The theme comes from a catalogue
 * written to a temporary folder, which has to be laid over the assets before the theme is
 * initialized.
 */
#include <fstream>

#include "TemporaryFolder.h"
#include "engine/core/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "widgets/App.h"
#include "widgets/WidgetTest.h"
#include "widgets/effects/ThemedComponents.h"
#include "widgets/layout/GridFitters.h"
#include "widgets/layout/SafeArea.h"
#include "widgets/lists/AutoActiveScrollComponent.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

using Fitting = WidgetTest;

// The origin is at the centre, so the filling panel would reach from -960 to 960. The banner lifts
// the bottom edge to -787.2 and leaves the top where it is.
TEST_F(Fitting, ABannerTakesTheBottomOfTheSafeArea) {
    Node& panel = NewNode(Placement::Fill());
    panel.Add<SafeAreaComponent>({.UseBanner = true});
    EXPECT_NEAR(panel.Bounds().Min.Y, -960 + 172.8f, 0.01f);
    EXPECT_NEAR(panel.Bounds().Max.Y, 960, 0.01f);
}

TEST_F(Fitting, AGridScalesWhatIsNotFittedWithItsWidth) {
    NewNode().Add<Merge::App>(Merge::App::Wiring());
    Node& node = NewNode(Placement::Centered({1529.4f, 100}));
    const auto grid = node.Add<GridLayout>(GridLayout::Wiring());
    // Adjust is called directly, so the sizes can be read without letting a frame pass.
    node.Add<GridLayoutCellScaler>({.LayoutGroup = grid, .FitY = true})->Adjust();
    EXPECT_EQ(grid->Settings().CellSize, (Vector2{310, 155}));
    EXPECT_EQ(grid->Settings().Spacing, (Vector2{60, 60}));
}

TEST_F(Fitting, ASidewaysListKeepsWhatTouchesItsViewport) {
    Node& viewport = NewNode(Placement::Centered({150, 100}));
    Node& content = viewport.AddChild("Content", Placement::Docked(Anchor::Left, {}, {500, 100}));
    const auto culling = viewport.Add<AutoActiveHorizontalScrollComponent>(
        viewport.Add<ScrollView>({.Content = content, .Horizontal = true, .Vertical = false}));
    // Each x is a piece's centre, so the five pieces lie edge to edge from 0 to 500.
    for (const float x : {50, 150, 250, 350, 450})
        culling->Add(content.AddChild("Piece", Placement::At(Anchor::Left, {x, 0}, {100, 100})));
    culling->Initialize();

    // The viewport, 150 wide, now shows 200 to 350 of the content. The second piece ends exactly
    // at 200 and stays active, because touching the edge is enough; the first and the last lie
    // clear of it.
    content.SetAnchoredPosition({-200, 0});
    App.Step();
    for (const Ref<Node>& piece : content.Children())
        Trace += piece->IsActive() ? 'x' : '-';
    EXPECT_EQ(Trace, "-xxx-");
}

TEST_F(Fitting, AThemeChangesOnlyThePicturesAndNamesThatItLists) {
    const TemporaryFolder catalogues;
    // The file's name is the theme's name with a fixed ending. The stream is a temporary, so the
    // file is closed and complete before the next statement.
    std::ofstream(catalogues.Path / "SpringUIDatas.json") << R"({"Sprites":{"Logo":"ui/card"},"IDs":{"Eggs":"Pans"}})";
    Assets::Overlay("catalogues", catalogues.Path);
    UIDataManager::Initialize("Spring");
    const auto themed = [](ViewSpriteType type) {
        const auto image = NewNode().Add<Image>("ui/panel");
        image->GetNode().Add<TemplatePrepareImage>(type);
        return image;
    };
    const auto logo = themed(ViewSpriteType::Logo);
    const auto splash = themed(ViewSpriteType::Splash);
    App.Step();

    EXPECT_EQ(logo->GetSprite().Name(), "ui/card");
    EXPECT_EQ(splash->GetSprite().Name(), "ui/panel");
    EXPECT_EQ(Localization::GetItemName({"Eggs", 3}), "Hot Plate");
    // The IDs entry swaps the name of a single item, but GetItemsName still tells the two chains
    // apart.
    EXPECT_NE(Localization::GetItemsName("Eggs"), Localization::GetItemsName("Pans"));
}

} // namespace

} // namespace Korvel::Merge
