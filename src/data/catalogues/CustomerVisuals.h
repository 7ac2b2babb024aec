#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/customers/CustomerNames.h"
#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// How someone looks as a customer.
struct CustomerVisualData : Record {
    const FieldTable& Fields() const override;

    CustomerNames Name{};
    Engine::Sprite Sprite;
    /// The name of the animated figure; empty if there is none.
    std::string Character;
};

struct CustomerVisualDatas : Record {
    const FieldTable& Fields() const override;

    std::string DefaultCharacter;
    std::vector<CustomerVisualData> Datas;
};

namespace CustomerVisualDataManager {

/// Lookups keep to the first asset given. Of two entries for one name, the earlier one wins.
void Initialize(std::shared_ptr<CustomerVisualDatas> visuals);
/// Throws for someone who is no customer.
const CustomerVisualData& GetData(CustomerNames name);
std::vector<CustomerNames> GetNames();
int Count();
const std::string& DefaultCharacter();

} // namespace CustomerVisualDataManager

} // namespace Korvel::Merge
