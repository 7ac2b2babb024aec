/*
 * Holds two separate catalogues of template names: one for what an event puts on the board, one
 * for its popup, help panel and button. Each has its own Initialize, which fills the map that the
 * matching GetData reads by name. GetData loads nothing by itself, so Initialize has to come
 * first.
 */
#include "data/catalogues/EventVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<BoardEventVisualDatas> boardEvents;
Static<EventVisualDatas> events;

} // namespace

const FieldTable& BoardEventVisualData::Fields() const {
    // Built on the first call and shared by all objects of the type, since it holds pointers to
    // members and not values.
    static const FieldTable table{{"Customer", &BoardEventVisualData::Customer}};
    return table;
}

const FieldTable& EventVisualData::Fields() const {
    static const FieldTable table{
        {"Item", &EventVisualData::Item},
        {"Helped", &EventVisualData::Helped},
        {"Button", &EventVisualData::Button},
    };
    return table;
}

const FieldTable& OfferVisualData::Fields() const {
    static const FieldTable table{{"Item", &OfferVisualData::Item}, {"Button", &OfferVisualData::Button}};
    return table;
}

void BoardEventVisualDataManager::Initialize(std::string_view view) {
    Catalogue::LoadInto<BoardEventVisualDatas>(boardEvents->Datas, view, "BoardEventVisualDatas");
}

// The result shares ownership with the catalogue, so a caller may hold on to it.
std::shared_ptr<const BoardEventVisualData> BoardEventVisualDataManager::GetData(const std::string& name) {
    return boardEvents->GetData(name);
}

void EventVisualDataManager::Initialize(std::string_view view) {
    Catalogue::LoadInto<EventVisualDatas>(events->Datas, view, "EventVisualDatas");
}

std::shared_ptr<const EventVisualData> EventVisualDataManager::GetData(const std::string& name) {
    return events->GetData(name);
}

} // namespace Korvel::Merge
