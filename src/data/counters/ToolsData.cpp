/*
 * Keeps the tool amounts in one saved record and builds a counter for each known tool that the
 * configuration names. The counters are made once, in the constructor of ToolsData, from the
 * configuration current at that moment. They hold no amounts: reads and writes go to the cached
 * ToolsCacheData.
 */
#include "data/counters/ToolsData.h"

#include "data/config/DataService.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

/// The five tool counters differ only in their name and in the amount that they stand for.
class ToolCounter : public IntValueSubscriber {
public:
    ToolCounter(std::string name, ToolsCacheData::Tool tool) : _name(std::move(name)), _tool(tool) {}

    int Value() const override { return CacheSystem::Read<ToolsCacheData>()->Amount(_tool); }

private:
    void SetValue(int value) override { CacheSystem::Read<ToolsCacheData>()->SetAmount(_tool, value); }
    void OnPublished(int amount) override { _messenger.Publish(ToolSubscriberMessage{amount, _name}); }

    std::string _name;
    ToolsCacheData::Tool _tool;
};

// These plural names are the keys that GetTool takes and that the messages carry; they differ from
// the enum's names.
constexpr std::pair<const char*, ToolsCacheData::Tool> KnownTools[]{
    {"Builds", ToolsCacheData::Build}, {"Cleaners", ToolsCacheData::Clean}, {"Discovers", ToolsCacheData::Discover},
    {"Paints", ToolsCacheData::Paint}, {"Repairs", ToolsCacheData::Repair},
};

} // namespace

void ToolsCacheData::SetAmount(Tool tool, int amount) {
    // Amounts is indexed by the enum, so its entries must keep the order of Tool. The exchange
    // yields the old amount: 5 over 3 saves, 5 over 5 does not.
    if (std::exchange(this->*Amounts[tool], amount) != amount)
        CacheSystem::Save(*this);
}

const FieldTable& ToolsCacheData::Fields() const {
    static const FieldTable table{
        {"Build", "Bu", &ToolsCacheData::_build},       {"Clean", "Cl", &ToolsCacheData::_clean},
        {"Discover", "Ds", &ToolsCacheData::_discover}, {"Paint", "Pa", &ToolsCacheData::_paint},
        {"Repair", "Rp", &ToolsCacheData::_repair},
    };
    return table;
}

ToolsData::ToolsData() {
    for (const auto& [name, tool] : KnownTools) {
        if (DataService::Current().ContainsNames("Tools", name))
            _tools.emplace(name, std::make_unique<ToolCounter>(name, tool));
    }
}

// The map keeps ownership, so the pointer must not outlive this ToolsData.
IntValueSubscriber* ToolsData::GetTool(std::string_view type) const {
    const auto found = _tools.find(type);
    return found == _tools.end() ? nullptr : found->second.get();
}

} // namespace Korvel::Merge
