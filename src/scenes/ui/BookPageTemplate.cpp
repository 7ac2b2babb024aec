/*
 * Builds the book page: a tab for each item category, and in each tab a frozen list meant for
 * section cards, which hold a grid of item cells. BuildBookPage hands the functions for tabs,
 * sections and cells to a BookGenerator, turns each category into a maker, and gives the makers to
 * the BookMenu that it adds to the page.
 */
#include "scenes/ui/PageTemplates.h"

#include "data/catalogues/Catalogue.h"
#include "data/catalogues/PageVisuals.h"
#include "framework/serialization/EnumName.h"
#include "scenes/ui/InfoPopupTemplate.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Tabs.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"
#include "ui/screens/book/BookGenerator.h"
#include "widgets/layout/GridFitters.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

constexpr float SectionWidth = 1000;

Ref<BookContentItem> BuildSection(Node& parent) {
    constexpr Vector2 Cell{180, 180};
    constexpr Vector2 Gap{56, 24};
    Node& card = Card(parent, "BookContentItem", Sized(SectionWidth, 0));
    card.Add<LinearLayout>(
        {.Direction = Axis::Vertical, .Spacing = 14, .Padding = {0, 24, 0, 44}, .Alignment = Anchor::Top});
    // The card starts at a height of 0 and its grid at a single row of 180, so both need fitting
    // before a section with more cells has room.
    FitHeight(card);

    Node& header = card.AddChild("Header", Sized(888, 76));
    Node& count = Plate(header, "Count", Placement::Docked(Anchor::Right, {}, {160, 62}), "ui/pill-dark");
    // 888 is four cells of 180 and three gaps of 56, and the scaler gets the same number as its
    // reference. Change cell, gap and width together.
    Node& grid = card.AddChild("Content", Sized(888, Cell.Y));
    const auto layout = grid.Add<GridLayout>(
        {.CellSize = Cell, .Spacing = Gap, .Columns = BookContentItem::Columns, .Alignment = Anchor::TopLeft});
    FitHeight(grid);
    return card.Add<BookContentItem>({
        .Title = Label(header, "Title", Placement::Fill({.Right = 180}), {}, OneLine(Body(50, Ink, TextAlign::Left))),
        .Description = Label(count, "Description", Placement::Fill({12, 0, 12, 0}), {}, OneLine(Body(36, White))),
        .Content = grid,
        .Scaler = grid.Add<GridLayoutCellScaler>({layout, Cell, Gap, 888}),
    });
}

Ref<BookContent> AddCategory(UI::TabView& tabs, const ItemCategory& category) {
    const std::string name = EnumName(category.Category);
    Node& page = tabs.Contents()->AddChild(name + "Content", Placement::Fill());
    const auto content = page.Add<BookContent>(BuildFrozenList(page, Placement::Fill(), 20));
    AddPictureTab(tabs, name, category.Sprite, content);
    return content;
}

} // namespace

void BuildBookPage(Node& page) {
    const auto tabs = Tabs(page, "TabView", Placement::Fill({40, 230, 40, 150}), 128);
    // The lambda holds its own copy of the tab view's reference, because the local one is gone
    // once BuildBookPage returns.
    const BookGenerator generator{
        .AddTab = [tabs](const ItemCategory& category) { return AddCategory(tabs, category); },
        .Section = BuildSection,
        .Cell = BuildItemInfoCell,
    };
    const auto categories = Catalogue::Load<ItemCategories>("ItemCategories");
    std::vector<BookMenu::TabMaker> makers;
    for (const ItemCategory& category : categories->Datas)
        makers.push_back(generator.Generate(category));
    page.Add<BookMenu>(page, tabs, std::move(makers));
}

} // namespace Korvel::Merge
