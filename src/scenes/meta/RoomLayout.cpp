/*
 * Reads a room's map.json into a RoomLayout. Each record lists its fields in a table that pairs a
 * JSON name with a member, and the serializer fills the nested records through their own tables. A
 * new member needs an entry in its record's table to be read.
 */
#include "scenes/meta/RoomLayout.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Assets.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/JsonSerializer.h"

namespace Korvel::Merge {

// For "EntranceMap" this reads "maps/EntranceMap/map.json". The file is read anew on each call,
// and the caller gets a layout of its own.
RoomLayout RoomLayout::Read(const std::string& mapId) {
    return *Serialization::JsonSerializer().Deserialize<RoomLayout>(Assets::ReadText("maps/" + mapId + "/map.json"));
}

const FieldTable& RoomLayout::Fields() const {
    // Made once and shared by all layouts, which works because it holds pointers to members and no
    // values. The returned reference therefore stays valid.
    static const FieldTable table{
        {"Class", &RoomLayout::Class},
        {"Width", &RoomLayout::Width},
        {"Pieces", &RoomLayout::Pieces},
        {"Quests", &RoomLayout::Quests},
        {"ExtraQuests", &RoomLayout::ExtraQuests},
    };
    return table;
}

const FieldTable& RoomLayout::Picture::Fields() const {
    static const FieldTable table{
        {"Sprite", &Picture::Sprite},     {"X", &Picture::X}, {"Y", &Picture::Y}, {"Scale", &Picture::Scale},
        {"Rotation", &Picture::Rotation},
    };
    return table;
}

const FieldTable& RoomLayout::Piece::Fields() const {
    static const FieldTable table{
        {"Name", &Piece::Name},         {"Before", &Piece::Before}, {"After", &Piece::After},
        {"Always", &Piece::Always},     {"Effect", &Piece::Effect}, {"Sound", &Piece::Sound},
        {"Particle", &Piece::Particle},
    };
    return table;
}

const FieldTable& RoomLayout::Step::Fields() const {
    // Pivot and Duration are optional members, so a step can tell a missing value from zero.
    static const FieldTable table{
        {"Pieces", &Step::Pieces},
        {"Pivot", &Step::Pivot},
        {"Duration", &Step::Duration},
    };
    return table;
}

const FieldTable& RoomLayout::Quest::Fields() const {
    static const FieldTable table{
        {"Marker", &Quest::Marker},
        {"Steps", &Quest::Steps},
        {"Command", &Quest::Command},
        {"DialogueBefore", &Quest::DialogueBefore},
        {"DialogueAfter", &Quest::DialogueAfter},
        {"AfterQuest", &Quest::AfterQuest},
        {"First", &Quest::First},
    };
    return table;
}

} // namespace Korvel::Merge
