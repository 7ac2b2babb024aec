#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/config/Table.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

struct ItemData;

/// Items are stored without their kind. This puts it back, so that they can be read as records of the right class.
namespace BoardJsonCreator {

using Defaults = ItemTable<std::shared_ptr<ItemData>>;

/// The board with a "Type" in every item: that of its definition, or Default. Other cells become null.
std::string Create(std::string_view json, const Defaults* defaults);

/// Does the same to one item, in place. Throws if the item lacks its chain or its level.
void AddType(const JsonData& item, const Defaults* defaults);

} // namespace BoardJsonCreator

} // namespace Korvel::Merge
