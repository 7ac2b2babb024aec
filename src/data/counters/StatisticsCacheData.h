#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/cache/IPrefsData.h"
#include "framework/json/JsonEditableData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The stored statistics: whole numbers by name, which also remember which of them the backend has yet to hear of.
class StatisticsCacheData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeStatisticsCacheData";

    const std::string& JSON() const { return _json; }
    void SetJSON(std::string json);
    /// Takes the backend's statistics, less those of other countries and those that are no longer kept.
    void Initialize(std::string json);

    /// A statistic that is asked for exists from then on. One that is not a whole number throws JsonError.
    int GetValue(const std::string& key);
    void SetValue(const std::string& key, int value);

    /// All statistics, or those changed since this was last asked: nothing if there are none.
    std::optional<std::string> GetJson(bool isReplaced);
    /// For changes that were taken but never reached the backend.
    void MarkChanged(const std::string& key);

    void OnReaded() override;
    void Reset() override { *this = {}; }
    const FieldTable& Fields() const override;

private:
    JsonEditableData& Data();
    void WriteText();

    std::string _json;
    std::optional<JsonEditableData> _data;
    std::vector<std::string> _changeIDs;
    bool _isTextStale = false;
};

} // namespace Korvel::Merge
