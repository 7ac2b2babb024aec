#pragma once

#include <string>
#include <vector>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The tutorials that the player has had, in order.
class TutorialsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeTutorialsData";

    const std::vector<std::string>& Items() const { return _items; }
    void Initialize(std::vector<std::string> items);
    bool Contains(std::string_view id) const;
    void Add(std::string id);

    void OnReaded() override {}
    void Reset() override { _items.clear(); }
    const FieldTable& Fields() const override;

private:
    std::vector<std::string> _items;
};

} // namespace Korvel::Merge
