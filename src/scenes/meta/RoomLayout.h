/*
 * Describes a room as data: pieces made of pictures, and quests whose steps name those pieces.
 * Steps refer to pieces by name alone, so the names must match, which RoomBuilder checks when it
 * builds the room. The initial values are what a record has before its file is read.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"
#include "meta/maps/room/MapEffects.h"
#include "meta/maps/room/MapElement.h"

#include <optional>

namespace Korvel::Merge {

/// A room's map.json, which docs/maps.md describes. Places count from the top left corner, y down.
struct RoomLayout : Record {
    struct Picture : Record {
        const FieldTable& Fields() const override;

        // X and Y give the sprite's middle, and Scale applies to both its sides.
        Engine::Sprite Sprite;
        float X = 0;
        float Y = 0;
        float Scale = 1;
        float Rotation = 0;
    };

    // What is heard when a piece is shown.
    enum class PieceSound { Scale, Meow, None };

    struct Piece : Record {
        const FieldTable& Fields() const override;

        std::string Name;
        std::vector<Picture> Before;
        std::vector<Picture> After;
        // If this is not empty, the piece never changes, and RoomBuilder ignores Before and After.
        std::vector<Picture> Always;
        MapElementEffect Effect = MapElementEffect::Pop;
        PieceSound Sound = PieceSound::Scale;
        std::string Particle = MapPartParticle::DefaultName;
    };

    struct Step : Record {
        const FieldTable& Fields() const override;

        std::vector<std::string> Pieces;
        // Counted from the room's left edge.
        std::optional<float> Pivot;
        std::optional<float> Duration;
    };

    enum class CommandKind { Default, Graffiti };

    struct Quest : Record {
        const FieldTable& Fields() const override;

        // Two numbers, x and then y.
        std::vector<float> Marker;
        std::vector<Step> Steps;
        CommandKind Command = CommandKind::Default;
        std::string DialogueBefore;
        std::string DialogueAfter;
        // Only extra quests pass this on.
        int AfterQuest = 0;
        // Pictures that an extra quest adds among the Before ones of its first piece; empty means
        // no first command.
        std::vector<Picture> First;
    };

    static RoomLayout Read(const std::string& mapId);

    const FieldTable& Fields() const override;

    std::string Class;
    float Width = 0;
    std::vector<Piece> Pieces;
    std::vector<Quest> Quests;
    std::vector<Quest> ExtraQuests;
};

} // namespace Korvel::Merge
