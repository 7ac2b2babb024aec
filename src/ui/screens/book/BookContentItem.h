#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class GridLayoutCellScaler;
class ItemInfoCell;
struct ItemVisualDatas;

/// The book's section for one chain: a cell for each level, and a count of those that were discovered.
class BookContentItem : public BaseUIComponent {
public:
    static constexpr int Columns = 4;

    struct Wiring {
        Ref<Text> Title;
        Ref<Text> Description;
        Ref<Node> Content;
        Ref<GridLayoutCellScaler> Scaler;
    };

    explicit BookContentItem(Wiring wiring) : _wiring(wiring) {}

    Node& Content() const { return _wiring.Content; }
    /// The chain.
    const std::string& ContentName() const;
    void SetVisual(std::shared_ptr<const ItemVisualDatas> visual) { _visual = std::move(visual); }
    /// The cells, in the order of their levels.
    void AddContent(std::vector<Ref<ItemInfoCell>> cells);
    const std::vector<Ref<ItemInfoCell>>& Items() const { return _items; }

    /// It counts whether or not the level has a cell.
    void SetLock(int index, bool locked);
    int UnlockedCount() const { return _unlockedCount; }
    void SetUnlockedCount(int count);
    void Adjust();

private:
    void OnStart() override;

    Wiring _wiring;
    std::shared_ptr<const ItemVisualDatas> _visual;
    std::vector<Ref<ItemInfoCell>> _items;
    int _unlockedCount = 0;
};

} // namespace Korvel::Merge
