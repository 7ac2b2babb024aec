#include "ui/screens/book/BookGenerator.h"

#include "data/catalogues/PageVisuals.h"
#include "ui/board/itempopup/ItemInfoCell.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"

namespace Korvel::Merge {

std::vector<BookMenuItem> BookGenerator::Generate(const ItemCategory& category) const {
    std::vector<BookMenuItem> items;
    const Ref<BookContent> page = AddTab(category);
    for (const std::string& chain : category.Visuals) {
        const auto visual = ItemVisualDataManager::GetVisualData(chain);
        if (!visual)
            continue;
        const Ref<BookContentItem> section = Section(page->Content());
        std::vector<Ref<ItemInfoCell>> cells;
        for (const Sprite& sprite : visual->Sprites) {
            const Ref<ItemInfoCell> cell = cells.emplace_back(Cell(section->Content()));
            cell->SetIcon(sprite);
            cell->SetLocked(true);
        }
        section->SetVisual(visual);
        section->AddContent(std::move(cells));
        items.push_back({chain, section});
    }
    return items;
}

} // namespace Korvel::Merge
