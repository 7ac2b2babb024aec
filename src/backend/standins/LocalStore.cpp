/*
 * Sells products from a price list without taking money. Purchase looks the product up at once and
 * books its price on the signed-in account when the answer is due, so the buyer hears of success
 * only after the booking.
 */
#include "backend/standins/LocalStore.h"

#include <nlohmann/json.hpp>

#include "backend/EmbeddedBackend.h"
#include "backend/Profile.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParser.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/ServicesLog.h"

namespace Korvel::Backend {

namespace {

// An exception is logged and becomes false, so the purchase is answered as not bought and the
// caller still gets its answer.
bool Book(EmbeddedBackend& backend, const StoreProduct& product) {
    try {
        backend.Transact([&] {
            // The account by which the player signed in, which the next sign-in reads.
            Account account = backend.SignedInAccount();
            Profile::AddValueToDate(account, product.PriceInHundredths);
        });
        return true;
    } catch (...) {
        Log::CurrentException("booking a purchase");
        return false;
    }
}

} // namespace

LocalStore::LocalStore(std::shared_ptr<EmbeddedBackend> backend)
    : _backend(std::move(backend)),
      _prices(JsonParser::Parse(Assets::ReadText("backend/Prices.json")).get<std::map<std::string, int>>()) {}

// Prices are whole hundredths of a dollar, so 499 means 4.99.
std::optional<StoreProduct> LocalStore::GetProduct(const std::string& id) const {
    const auto price = _prices.find(id);
    if (price == _prices.end())
        return std::nullopt;
    return StoreProduct{id, "USD", price->second};
}

void LocalStore::Purchase(const std::string& id, std::function<void(bool)> answer) {
    ServicesLog::Write("store", "Purchase", {{"product", id}});
    // Holds the backend itself and not this store, so a purchase under way can finish without the
    // store. An unknown product is answered with false before anything is booked.
    Sdk::AnswerLater([backend = _backend, product = GetProduct(id), answer = std::move(answer)] {
        answer(product && Book(*backend, *product));
    });
}

} // namespace Korvel::Backend
