#pragma once

#include <map>
#include <memory>

#include "data/counters/IntValueSubscriber.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The stored amounts of the five tools.
class ToolsCacheData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeToolsCacheData";

    enum Tool { Build, Clean, Discover, Paint, Repair };

    int Amount(Tool tool) const { return this->*Amounts[tool]; }
    void SetAmount(Tool tool, int amount);

    void OnReaded() override {}
    void Reset() override { *this = {}; }
    const FieldTable& Fields() const override;

private:
    int _build = 0;
    int _clean = 0;
    int _discover = 0;
    int _paint = 0;
    int _repair = 0;

    static constexpr int ToolsCacheData::*Amounts[]{&ToolsCacheData::_build, &ToolsCacheData::_clean,
                                                    &ToolsCacheData::_discover, &ToolsCacheData::_paint,
                                                    &ToolsCacheData::_repair};
};

/// The counters of the tools that the configuration names.
class ToolsData {
public:
    ToolsData();

    /// Null for a name that is no tool.
    IntValueSubscriber* GetTool(std::string_view type) const;

private:
    std::map<std::string, std::unique_ptr<IntValueSubscriber>, std::less<>> _tools;
};

} // namespace Korvel::Merge
