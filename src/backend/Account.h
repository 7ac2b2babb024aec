#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/Store.h"
#include "engine/core/Random.h"

namespace Korvel::Backend {

/// The groups of texts by key that an account has.
namespace Shelf {

/// What the game saves, but for its statistics and events.
inline constexpr char Data[] = "data";
inline constexpr char Statistics[] = "statistics";
/// The player's data for each run of an event, by the run's identifier.
inline constexpr char Events[] = "events";
inline constexpr char Messages[] = "messages";
/// What the game can read and only an operator writes.
inline constexpr char ReadOnly[] = "read-only";
inline constexpr char Profile[] = "profile";
inline constexpr char Tags[] = "tags";
inline constexpr char Attribution[] = "attribution";

} // namespace Shelf

/// One player's part of the store, for the length of a call.
class Account {
public:
    Account(Store& store, std::string id) : _store(store), _id(std::move(id)) {}

    static std::optional<Account> Find(Store& store, const std::string& deviceId);
    static Account Create(Store& store, const std::string& deviceId, RandomSource& random);

    Store& GetStore() const { return _store; }
    const std::string& Id() const { return _id; }
    /// Milliseconds since 1970, or 0 where the file holds no date for it.
    std::int64_t Created() const;

    /// A device that holds another version than this throws its own records away and downloads. 0 is none, where the
    /// file holds none that can be read, and then a device that holds a game keeps it.
    std::uint32_t DataVersion() const;
    void RaiseDataVersion();

    /// These two place the account on the leaderboards.
    std::string Country() const;
    void SetCountry(const std::string& country);
    void SetExperience(std::int64_t experience);

    std::optional<std::string> Get(const char* shelf, const std::string& key) const;
    /// An object of texts, oldest key first.
    Json GetAll(const char* shelf) const;
    void Set(const char* shelf, const std::string& key, const std::string& value);
    void Clear(const char* shelf);

private:
    Json Row() const;

    Store& _store;
    std::string _id;
};

} // namespace Korvel::Backend
