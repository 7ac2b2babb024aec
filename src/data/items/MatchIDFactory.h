#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/items/Product.h"

namespace Korvel::Merge {

/// The text, such as "Pans-3", by which equal items recognise each other.
namespace MatchIDFactory {

std::string ToID(const Product& product);
std::string ToID(std::string_view id, int order);
/// Nothing unless the text is a chain without "-", a "-", and a number.
std::optional<Product> ToProduct(std::string_view matchID);

} // namespace MatchIDFactory

} // namespace Korvel::Merge
