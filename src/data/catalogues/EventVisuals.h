#pragma once

#include <memory>
#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// A catalogue of templates, by the name of an event or an offer.
template <class Visual>
struct NamedVisuals {
    std::shared_ptr<const Visual> GetData(const std::string& name) const { return Datas.Get(name); }

    OrderedMap<std::string, std::shared_ptr<Visual>> Datas;
};

/// The name of the template of an event's customer on the board.
struct BoardEventVisualData : Record {
    const FieldTable& Fields() const override;

    std::string Customer;
};

/// The names of the templates of an event's popup content, help panel and button. An event may lack a button.
struct EventVisualData : Record {
    const FieldTable& Fields() const override;

    std::string Item;
    std::string Helped;
    std::string Button;
};

/// The names of the templates of an offer's popup content and button.
struct OfferVisualData : Record {
    const FieldTable& Fields() const override;

    std::string Item;
    std::string Button;
};

using BoardEventVisualDatas = NamedVisuals<BoardEventVisualData>;
using EventVisualDatas = NamedVisuals<EventVisualData>;
using OfferVisualDatas = NamedVisuals<OfferVisualData>;

namespace BoardEventVisualDataManager {

/// Once in a run.
void Initialize(std::string_view view);
/// Null for an event without an entry.
std::shared_ptr<const BoardEventVisualData> GetData(const std::string& name);

} // namespace BoardEventVisualDataManager

namespace EventVisualDataManager {

/// Once in a run.
void Initialize(std::string_view view);
/// Null for an event without an entry.
std::shared_ptr<const EventVisualData> GetData(const std::string& name);

} // namespace EventVisualDataManager

} // namespace Korvel::Merge
