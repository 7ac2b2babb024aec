#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The icon of a currency or a tool.
struct CurrencyVisualData : Record {
    const FieldTable& Fields() const override;

    std::string Type;
    Engine::Sprite Sprite;
};

struct CurrencyVisualDatas {
    std::vector<CurrencyVisualData> Datas;
};

namespace CurrencyVisualDataManager {

/// Once in a run.
void Initialize(std::string_view view);
/// Throws for an unknown currency.
const CurrencyVisualData& GetData(const std::string& type);
/// Null for an unknown currency.
const CurrencyVisualData* Find(const std::string& type);
int Count();

} // namespace CurrencyVisualDataManager

} // namespace Korvel::Merge
