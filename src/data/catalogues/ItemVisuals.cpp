/*
 * Answers how the items of a chain look, how long a chain is, and what each section of the book
 * lists. Single lookups go through a map of chains that is filled by Initialize, or on first use
 * without a theme. The book's sections are built on demand from those pictures and the
 * configuration tables, then kept. The items section starts from the separately loaded list of
 * chains without a theme, while producers and boosters look their chains up in the map.
 */
#include "data/catalogues/ItemVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "data/config/DataService.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

using ItemVisualDataManager::BookEntries;

constexpr std::string_view AssetName = "ItemVisuals";

struct State {
    OrderedMap<std::string, std::shared_ptr<ItemVisualDatas>> VisualDatas;
    std::shared_ptr<ItemVisuals> AllItems;
    // Unset means not listed yet, which an empty section could not express.
    std::optional<BookEntries> ItemsData;
    std::optional<BookEntries> ProducersData;
    std::optional<BookEntries> BoostersData;
};
Static<State> state;

// The reference outlives the local pointer because the map in the state owns the chain too.
const ItemVisualDatas& RequireChain(const std::string& id) {
    const auto chain = ItemVisualDataManager::GetVisualData(id);
    if (!chain)
        throw AssetError(fmt::format("{} has no chain '{}'", Catalogue::PathOf(AssetName), id));
    return *chain;
}

// Boosters are left out as whole chains, producers level by level. In a chain of five pictures
// with level 4 ignored and producer data for level 3, the section lists levels 0, 1 and 2. A chain
// with no level left gets no entry, because the entry is made only when a level is added.
BookEntries ListItems(SerializeDataService& tables) {
    BookEntries entries;
    for (const auto& chain : ItemVisualDataManager::GetAllVisualDatas()) {
        if (tables.IsBooster(chain->Name))
            continue;
        for (int level = 0; level < chain->Count(); ++level) {
            if (!std::ranges::count(chain->BookIgnoreIndexes, level) && !tables.GetProducerData({chain->Name, level}))
                entries[chain->Name].emplace_back(level, chain->GetData(level));
        }
    }
    return entries;
}

// The table decides which levels appear, and a chain without pictures is skipped. A level beyond
// the pictures throws, since at() checks the range.
BookEntries ListProducers(SerializeDataService& tables) {
    BookEntries entries;
    const auto producers = tables.GetProducers();
    if (!producers)
        return entries;
    for (const auto& [id, cells] : *producers) {
        const auto chain = ItemVisualDataManager::GetVisualData(id);
        if (!chain)
            continue;
        auto& levels = entries[id];
        for (int level : cells.Keys())
            levels.emplace_back(level, ItemVisualData{chain->Sprites.at(level)});
    }
    return entries;
}

// Takes all levels of each chain named in the table. Unlike the producers, a booster without
// pictures throws here.
BookEntries ListBoosters(SerializeDataService& tables) {
    BookEntries entries;
    for (const std::string& id : tables.GetNames("Boosters").value_or(std::vector<std::string>())) {
        const ItemVisualDatas& chain = RequireChain(id);
        auto& levels = entries[id];
        for (int level = 0; level < chain.Count(); ++level)
            levels.emplace_back(level, chain.GetData(level));
    }
    return entries;
}

// Lists a section on its first request and returns the stored result from then on, even if the
// configuration is replaced later. If listing throws, for instance because no configuration is
// loaded yet, nothing is stored and the next request tries again.
const BookEntries& Once(std::optional<BookEntries>& entries, BookEntries (*list)(SerializeDataService&)) {
    if (!entries)
        entries = list(DataService::Current());
    return *entries;
}

} // namespace

const FieldTable& ItemVisualDatas::Fields() const {
    static const FieldTable table{
        {"Name", &ItemVisualDatas::Name},
        {"Sprites", &ItemVisualDatas::Sprites},
        {"BookIgnoreIndexes", &ItemVisualDatas::BookIgnoreIndexes},
    };
    return table;
}

ItemVisualData ItemVisualDatas::GetData(int level) const {
    return {level >= 0 && level < Count() ? Sprites[level] : Sprite()};
}

void ItemVisualDataManager::Initialize(std::string_view view) {
    Catalogue::LoadInto<ItemVisuals>(state->VisualDatas, view, AssetName,
                                     [](const auto& chain) { return std::pair(chain->Name, chain); });
}

std::shared_ptr<const ItemVisualDatas> ItemVisualDataManager::GetVisualData(const std::string& id) {
    // An empty map counts as not loaded.
    if (state->VisualDatas.empty())
        Initialize({});
    return state->VisualDatas.Get(id);
}

std::optional<ItemVisualData> ItemVisualDataManager::GetItemData(const std::string& id, int level) {
    const auto chain = GetVisualData(id);
    return chain ? std::optional(chain->GetData(level)) : std::nullopt;
}

std::optional<ItemVisualData> ItemVisualDataManager::GetItemData(const Product& product) {
    return GetItemData(product.ID, product.Order);
}

// Levels count from 0, so in a chain of five pictures only Order 4 is the last.
bool ItemVisualDataManager::IsMax(const Product& product) {
    return product.Order == RequireChain(product.ID).Count() - 1;
}

const std::vector<std::shared_ptr<ItemVisualDatas>>& ItemVisualDataManager::GetAllVisualDatas() {
    if (!state->AllItems)
        state->AllItems = Catalogue::Load<ItemVisuals>(AssetName);
    return state->AllItems->Datas;
}

const BookEntries& ItemVisualDataManager::GetItemsByData() {
    return Once(state->ItemsData, ListItems);
}

const BookEntries& ItemVisualDataManager::GetProducersByData() {
    return Once(state->ProducersData, ListProducers);
}

const BookEntries& ItemVisualDataManager::GetBoostersByData() {
    return Once(state->BoostersData, ListBoosters);
}

} // namespace Korvel::Merge
