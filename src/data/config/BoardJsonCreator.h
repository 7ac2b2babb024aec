#pragma once

#include <functional>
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

/// Hears of an entry of a saved board that holds no item the board could read, and why.
using Dropped = std::function<void(const std::string& cell, const std::string& reason)>;

/// The board with a "Type" in every item: that of its definition, or Default. Null cells stay null. With `dropped`, an
/// entry that is neither an item nor null, or an item without its chain or its level, is left out and handed to it;
/// without, such an item throws and the other entries become null.
std::string Create(std::string_view json, const Defaults* defaults, const Dropped& dropped = {});

/// Does the same to one item, in place. Throws if the item lacks its chain or its level.
void AddType(const JsonData& item, const Defaults* defaults);

} // namespace BoardJsonCreator

} // namespace Korvel::Merge
