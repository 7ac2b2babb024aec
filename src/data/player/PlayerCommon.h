#pragma once

#include <optional>
#include <string>

#include "framework/cache/IPrefsData.h"
#include "framework/json/JsonEditableData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// A free-form object that several features share, each under a key of its own.
class PlayerCommon : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergePlayerCommon";

    const std::optional<std::string>& JSON() const { return _json; }
    void Initialize(std::string json);

    bool Contains(std::string_view key) const;
    std::optional<JsonData> GetData(std::string_view key) const;
    void SetData(std::string_view key, const JsonData& data);

    /// The profile has several writers, so each changes its own member and leaves the others as they now are.
    JsonData Profile() const;
    void SetProfileValue(std::string key, JsonValue value);

    void OnReaded() override;
    void Reset() override { *this = {}; }
    const FieldTable& Fields() const override;

private:
    std::optional<std::string> _json;
    std::optional<JsonEditableData> _data;
};

} // namespace Korvel::Merge
