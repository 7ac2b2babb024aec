#pragma once

#include <string>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The stored text of the PlayerStore.
class PlayerStoreData : public Record, public IPrefsData {
public:
    const std::string& JSON() const { return _json; }
    /// Saves.
    void SetJSON(std::string json);

    void OnReaded() override {}
    void Reset() override { _json.clear(); }
    const FieldTable& Fields() const override;

private:
    std::string _json;
};

} // namespace Korvel::Merge
