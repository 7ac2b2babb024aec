#include "data/events/EventsShowData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Checks.h"
#include "framework/serialization/FieldTable.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

const FieldTable& ShowData::Fields() const {
    static const FieldTable table{{"Start", &ShowData::Start}};
    return table;
}

bool ShowData::CanShowed() {
    const DateTime now = TimerController::Now();
    if (!Start.empty() && now < DateTimeParser::From(Start))
        return false;
    Start = DateTimeParser::To(now.Date().AddDays(1));
    return true;
}

const FieldTable& EventsShowData::Fields() const {
    static const FieldTable table{{"Items", &EventsShowData::_items}};
    return table;
}

void EventsShowData::Validate() const {
    for (const std::string& name : _items.Keys())
        Serialization::Checks::DateOrEmpty(name, _items.Get(name).Start);
}

bool EventsShowData::CanShowed(const std::string& name) {
    const bool canShow = _items[name].CanShowed();
    CacheSystem::Save(*this);
    return canShow;
}

} // namespace Korvel::Merge
