#include "data/producers/ProducerRule.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<ProducerRule>& ProducerRule::Kinds() {
    static const KindTable<ProducerRule> kinds{
        {ProducerRuleType::Level, New<LevelProducerRule>},
        {ProducerRuleType::Tool, New<ToolProducerRule>},
    };
    return kinds;
}

const FieldTable& ProducerRuleData::Fields() const {
    static const FieldTable table{{"Max", &ProducerRuleData::Max}, {"Count", "Co", &ProducerRuleData::Count}};
    return table;
}

const FieldTable& LevelProducerRule::Fields() const {
    static const FieldTable table{{"Rules", "Rls", &LevelProducerRule::Rules}};
    return table;
}

const FieldTable& ToolProducerRule::Fields() const {
    static const FieldTable table{{"Products", "Prs", &ToolProducerRule::Products}};
    return table;
}

const FieldTable& Amount::Fields() const {
    static const FieldTable table{{"Min", &Amount::Min}, {"Max", &Amount::Max}};
    return table;
}

} // namespace Korvel::Merge
