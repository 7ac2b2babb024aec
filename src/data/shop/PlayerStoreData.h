#pragma once

#include <string>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The stored text of the PlayerStore.
class PlayerStoreData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergePlayerStoreData";

    const std::string& JSON() const { return _json; }
    /// Saves.
    void SetJSON(std::string json);

    void OnReaded() override {}
    void Reset() override { _json.clear(); }
    /// The text must be a PlayerStore.
    void Validate() const override;
    const FieldTable& Fields() const override;

private:
    std::string _json;
};

} // namespace Korvel::Merge
