#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "ui/screens/book/BookMenu.h"

namespace Korvel::Merge {

class BookContent;
class ItemInfoCell;
struct ItemCategory;

/// Fills the book from the catalogue of item categories: a tab for each category, with every cell locked.
struct BookGenerator {
    /// Makes the tab of one category a section at a time: the page with the first, the next section each call after.
    BookMenu::TabMaker Generate(const ItemCategory& category) const;

    /// Adds a header with the category's picture, and returns its empty page.
    std::function<Ref<BookContent>(const ItemCategory&)> AddTab;
    Template<BookContentItem> Section;
    Template<ItemInfoCell> Cell;
};

} // namespace Korvel::Merge
