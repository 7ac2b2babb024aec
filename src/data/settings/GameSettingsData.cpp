/*
 * Ties the names of the settings in the data to the private members that hold them. The table is
 * built on the first call and shared by all instances, since it holds pointers to members and no
 * values. A new setting needs a row here.
 */
#include "data/settings/GameSettingsData.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& GameSettingsData::Fields() const {
    static const FieldTable table{
        {"Tutorial", &GameSettingsData::_tutorial},
        {"Variant", &GameSettingsData::_variant},
        {"Dialogue", &GameSettingsData::_dialogue},
        {"HintDelay", &GameSettingsData::_hintDelay},
        {"EnergyRechargeRate", &GameSettingsData::_energyRechargeRate},
        {"EnergyRechargeMax", &GameSettingsData::_energyRechargeMax},
        {"RemainingSeconds", &GameSettingsData::_remainingSeconds},
        {"Time", &GameSettingsData::_time},
        {"IsFacebookPurchaseEvent", &GameSettingsData::_isFacebookPurchaseEvent},
        {"View", &GameSettingsData::_view},
    };
    return table;
}

} // namespace Korvel::Merge
