/*
 * Keeps the customer visuals in two forms: the whole asset, for Count and DefaultCharacter, and a
 * map by name, for GetData and GetNames.
 */
#include "data/catalogues/CustomerVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

constexpr std::string_view AssetName = "CustomerVisualDatas";

Static<std::shared_ptr<CustomerVisualDatas>> asset;
Static<OrderedMap<CustomerNames, CustomerVisualData>> pairs;

} // namespace

const FieldTable& CustomerVisualData::Fields() const {
    static const FieldTable table{
        {"Name", &CustomerVisualData::Name},
        {"Sprite", &CustomerVisualData::Sprite},
        {"Character", &CustomerVisualData::Character},
    };
    return table;
}

const FieldTable& CustomerVisualDatas::Fields() const {
    static const FieldTable table{{"DefaultCharacter", &CustomerVisualDatas::DefaultCharacter},
                                  {"Datas", &CustomerVisualDatas::Datas}};
    return table;
}

void CustomerVisualDataManager::Initialize(std::shared_ptr<CustomerVisualDatas> visuals) {
    // The new asset is stored in any case, but the map is filled only if none was held before.
    // After a second call, Count and DefaultCharacter answer from the new asset, and GetData and
    // GetNames still from the first.
    if (std::exchange(*asset, visuals))
        return;
    for (const CustomerVisualData& data : visuals->Datas) {
        // Two entries for one name leave one key in the map, while Count() still counts both, so
        // it can exceed the size of GetNames().
        if (!pairs->Contains(data.Name))
            pairs->Add(data.Name, data);
    }
}

const CustomerVisualData& CustomerVisualDataManager::GetData(CustomerNames name) {
    return pairs->At(name);
}

std::vector<CustomerNames> CustomerVisualDataManager::GetNames() {
    return pairs->Keys();
}

int CustomerVisualDataManager::Count() {
    return static_cast<int>(Catalogue::Require(*asset, AssetName).Datas.size());
}

const std::string& CustomerVisualDataManager::DefaultCharacter() {
    return Catalogue::Require(*asset, AssetName).DefaultCharacter;
}

} // namespace Korvel::Merge
