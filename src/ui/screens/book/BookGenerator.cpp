/*
 * Turns a category into a function that builds its tab in steps. The function owns copies of the
 * generator and the category, and keeps the page and the index of the next chain between calls, so
 * that each call carries on where the last one stopped.
 */
#include "ui/screens/book/BookGenerator.h"

#include "data/catalogues/PageVisuals.h"
#include "ui/board/itempopup/ItemInfoCell.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"

namespace Korvel::Merge {

BookMenu::TabMaker BookGenerator::Generate(const ItemCategory& category) const {
    return [generator = *this, category, page = Ref<BookContent>(), next = std::size_t{0}]() mutable {
        if (!page)
            page = generator.AddTab(category);
        BookMenu::TabPart part;
        // A chain without visual data is passed over within the same call. With chains A, B and C
        // and no data for B, the first call returns A, and the second returns C and is whole.
        while (part.Items.empty() && next < category.Visuals.size()) {
            const std::string& chain = category.Visuals[next++];
            const auto visual = ItemVisualDataManager::GetVisualData(chain);
            if (!visual)
                continue;
            const Ref<BookContentItem> section = generator.Section(page->Content());
            std::vector<Ref<ItemInfoCell>> cells;
            for (const Sprite& sprite : visual->Sprites) {
                const Ref<ItemInfoCell> cell = cells.emplace_back(generator.Cell(section->Content()));
                cell->SetIcon(sprite);
                // Locked on the cell itself, since the section's SetLock would also take one off
                // its count.
                cell->SetLocked(true);
            }
            part.Cells = static_cast<int>(cells.size());
            section->SetVisual(visual);
            section->AddContent(std::move(cells));
            part.Items.push_back({chain, section});
        }
        // A category without chains is whole at its first call, with a page and no sections.
        part.Whole = next == category.Visuals.size();
        if (part.Whole)
            page->MarkWhole();
        return part;
    };
}

} // namespace Korvel::Merge
