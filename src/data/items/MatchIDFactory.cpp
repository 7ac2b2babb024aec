/*
 * Joins a chain and a level into one text with a dash between them, and takes such a text apart
 * again.
 */
#include "data/items/MatchIDFactory.h"

#include <charconv>

namespace Korvel::Merge {

std::string MatchIDFactory::ToID(const Product& product) {
    return ToID(product.ID, product.Order);
}

std::string MatchIDFactory::ToID(std::string_view id, int order) {
    return fmt::format("{}-{}", id, order);
}

std::optional<Product> MatchIDFactory::ToProduct(std::string_view matchID) {
    const auto dash = matchID.find('-');
    // Only one dash may occur: "Pans-3" gives Pans and 3, but "Pans--3" gives nothing, so a
    // negative level does not read back.
    if (dash == std::string_view::npos || dash != matchID.rfind('-'))
        return std::nullopt;

    int order = 0;
    const char* end = matchID.data() + matchID.size();
    const auto [stop, error] = std::from_chars(matchID.data() + dash + 1, end, order);
    // Parsing stops at the first character that is no digit, so "Pans-3x" is refused by the check
    // on the end.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return Product(std::string(matchID.substr(0, dash)), order);
}

} // namespace Korvel::Merge
