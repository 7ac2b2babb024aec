/*
 * Limits each event's popup to one showing a day by storing the date from which it may show again.
 * CanShowed only compares that date with the game clock, so OnShowed must follow a showing to move
 * the date on and save it.
 */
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

bool ShowData::CanShowed() const {
    return Start.empty() || TimerController::Now() >= DateTimeParser::From(Start);
}

void ShowData::OnShowed() {
    // Counts from the start of today, so a showing at 23:50 frees the popup ten minutes later, not
    // after 24 hours.
    Start = DateTimeParser::To(TimerController::Now().Date().AddDays(1));
}

const FieldTable& EventsShowData::Fields() const {
    static const FieldTable table{{"Items", &EventsShowData::_items}};
    return table;
}

void EventsShowData::Validate() const {
    for (const std::string& name : _items.Keys())
        Serialization::Checks::DateOrEmpty(name, _items.Get(name).Start);
}

bool EventsShowData::CanShowed(const std::string& name) const {
    // An event that has never shown has no entry and may show.
    const ShowData* data = _items.Find(name);
    return !data || data->CanShowed();
}

void EventsShowData::OnShowed(const std::string& name) {
    _items[name].OnShowed();
    CacheSystem::Save(*this);
}

} // namespace Korvel::Merge
