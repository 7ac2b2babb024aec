#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/items/Product.h"
#include "engine/render/Sprite.h"

namespace Korvel::Merge {

/// How one level of a chain looks.
struct ItemVisualData {
    Engine::Sprite Sprite;
};

/// The pictures of one chain. There are as many levels as pictures.
struct ItemVisualDatas : Record {
    int Count() const { return static_cast<int>(Sprites.size()); }
    /// A level outside the chain has no sprite.
    ItemVisualData GetData(int level) const;
    const FieldTable& Fields() const override;

    std::string Name;
    std::vector<Sprite> Sprites;
    /// The levels that the book does not show.
    std::vector<int> BookIgnoreIndexes;
};

/// Every chain of the game.
struct ItemVisuals {
    std::vector<std::shared_ptr<ItemVisualDatas>> Datas;
};

/// Finds the pictures of items, and with them the lengths of chains.
namespace ItemVisualDataManager {

/// By chain: levels, each with its picture.
using BookEntries = OrderedMap<std::string, std::vector<std::pair<int, ItemVisualData>>>;

/// Once in a run, and before any lookup, which would otherwise do it without a theme.
void Initialize(std::string_view view);

/// These give nothing for a chain without pictures.
std::shared_ptr<const ItemVisualDatas> GetVisualData(const std::string& id);
std::optional<ItemVisualData> GetItemData(const std::string& id, int level);
std::optional<ItemVisualData> GetItemData(const Product& product);
/// Throws for a chain without pictures.
bool IsMax(const Product& product);

/// The chains as they are without a theme.
const std::vector<std::shared_ptr<ItemVisualDatas>>& GetAllVisualDatas();

/// The three sections of the book, each as the tables were when it was first asked for.
const BookEntries& GetItemsByData();
const BookEntries& GetProducersByData();
const BookEntries& GetBoostersByData();

} // namespace ItemVisualDataManager

} // namespace Korvel::Merge
