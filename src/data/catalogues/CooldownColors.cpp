/*
 * Picks a countdown's colour by scanning the loaded ranges in order; GetData throws AssetError
 * until Initialize has supplied a table.
 */
#include "data/catalogues/CooldownColors.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<std::shared_ptr<CooldownColorDatas>> asset;

} // namespace

const FieldTable& CooldownColorData::Fields() const {
    static const FieldTable table{
        {"From", &CooldownColorData::From},
        {"To", &CooldownColorData::To},
        {"Color", &CooldownColorData::Color},
    };
    return table;
}

void CooldownColorDataManager::Initialize(std::shared_ptr<CooldownColorDatas> colors) {
    *asset = std::move(colors);
}

CooldownColorData CooldownColorDataManager::GetData(int seconds) {
    for (const CooldownColorData& data : Catalogue::Require(*asset, "CooldownColorDatas").Datas) {
        // Order matters where ranges overlap: with 0 to 10 listed before 5 to 60, 8 seconds takes
        // the first, and 61 falls through to the default.
        if (data.From <= seconds && seconds <= data.To)
            return data;
    }
    return {};
}

} // namespace Korvel::Merge
