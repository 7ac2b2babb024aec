/*
 * Reads a map's dialogues.json into shared, read-only conversations, keyed by name. The field
 * table lists what is read for each bubble, and the key of its text is derived afterwards from the
 * map, the conversation and the bubble's place.
 */
#include "widgets/dialogue/DialogueContent.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Assets.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/JsonSerializer.h"
#include "framework/serialization/OrderedMap.h"

#include <fmt/format.h>

namespace Korvel::Merge {

const FieldTable& DialogueItemData::Fields() const {
    // Localized is left out of the table, because ReadAll fills it in.
    static const FieldTable table{
        {"Type", &DialogueItemData::Type},
        {"Name", &DialogueItemData::Name},
        {"Expression", &DialogueItemData::Expression},
        {"BubbleType", &DialogueItemData::BubbleType},
        {"Sprite", &DialogueItemData::Sprite},
    };
    return table;
}

std::map<std::string, DialogueContent::Handle> DialogueContent::ReadAll(const std::string& mapId) {
    using File = OrderedMap<std::string, std::vector<DialogueItemData>>;
    const auto file =
        Serialization::JsonSerializer().Deserialize<File>(Assets::ReadText("maps/" + mapId + "/dialogues.json"));

    std::map<std::string, Handle> conversations;
    for (const auto& [name, items] : *file) {
        DialogueContent content{items};
        // The third bubble of "intro" on map "m1" gets the key "m1/intro/2", so reordering the
        // bubbles changes which text each one shows.
        for (std::size_t place = 0; place < items.size(); ++place)
            content.Items[place].Localized = fmt::format("{}/{}/{}", mapId, name, place);
        conversations[name] = std::make_shared<DialogueContent>(std::move(content));
    }
    return conversations;
}

} // namespace Korvel::Merge
