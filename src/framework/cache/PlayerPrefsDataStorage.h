#pragma once

#include "framework/cache/IDataStorage.h"

namespace Korvel {

/// The storage in the device's preference store, which decides for itself when to write to disk.
class PlayerPrefsDataStorage final : public IDataStorage {
public:
    std::string Read(std::string_view key) override;
    void Write(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    bool HasKey(std::string_view key) override;
};

} // namespace Korvel
