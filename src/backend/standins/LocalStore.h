#pragma once

#include <map>
#include <memory>

#include "engine/sdk/IStoreService.h"

namespace Korvel::Backend {

class EmbeddedBackend;

/// Stands in for the store. It charges nothing, but adds each price to the account's value to date.
class LocalStore : public IStoreService {
public:
    explicit LocalStore(std::shared_ptr<EmbeddedBackend> backend);

    std::optional<StoreProduct> GetProduct(const std::string& id) const override;
    void Purchase(const std::string& id, std::function<void(bool isBought)> answer) override;

private:
    std::shared_ptr<EmbeddedBackend> _backend;
    std::map<std::string, int> _prices;
};

} // namespace Korvel::Backend
