#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// A download of the player's records, but for the board, the events and the messages. All of it is parsed before any
/// of it is applied. A key whose value cannot be read is set aside, logged and kept under "Malformed.Download.<key>",
/// and the device keeps its own record for it, so that one bad value costs no more than itself.
class AccountDetails {
public:
    /// Put after the backup prefix in the keys of what a download set aside.
    static constexpr char DownloadPrefix[] = "Download.";

    explicit AccountDetails(const JsonData& answer);
    /// Reads only what fills the records of these storage keys, and leaves every other record as it is.
    AccountDetails(const JsonData& answer, const std::vector<std::string>& records);

    /// Logs the key of the answer as set aside, with the reason, and keeps its value under "Malformed.Download.<key>".
    static void SetAside(const JsonData& answer, const std::string& key, const std::exception& error);

    /// Updates the cached records in place. Most of those that the answer lacks are deleted, from the cache too. A
    /// record whose key is set aside, and which this start set aside on the device too, is rebuilt from what of the
    /// two copies reads.
    void Apply() const;

private:
    void ReadAll();
    void ReadCurrencies(const JsonData& currencies);
    void ReadStatistics(const JsonData& statistics);
    void ReadMap(const JsonData& map);
    void ReadInventory(const std::string& text);

    /// Runs `read`, which adds the steps for the key; if it throws, none of them is kept and the key is set aside.
    void Read(const char* key, const std::function<void()>& read);
    /// The value under the key; none when the key is absent, and it throws when the value is of another kind.
    std::optional<JsonData> Object(const char* key) const;
    std::optional<std::string> Text(const char* key) const;

    template <class T>
    void ReadWhole(const JsonData& object);
    template <class T, class Owner, class Value>
    void ReadOrDelete(const std::optional<std::string>& text, void (Owner::*set)(Value));
    /// Reads the slots of a kind of customers through the field table and the check of their record.
    template <class T>
    void ReadCustomers(const char* key);
    template <class T>
    void Delete();

    JsonData _answer;
    /// The keys of the answer that are read; all of them when unset.
    std::optional<std::set<std::string>> _keys;
    std::vector<Action> _steps;
    /// The keys of the answer that were set aside.
    std::vector<std::string> _refused;
};

} // namespace Korvel::Merge
