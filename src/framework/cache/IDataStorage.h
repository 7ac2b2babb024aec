#pragma once

#include <string>
#include <string_view>

namespace Korvel {

/// Texts by key that outlive the run.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    /// Empty for an absent key. Throws if the value cannot be read.
    virtual std::string Read(std::string_view key) = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(std::string_view key) = 0;
};

} // namespace Korvel
