#pragma once

#include "data/customers/CustomerNames.h"
#include "data/customers/ExpressionType.h"
#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Merge {

enum class DialogueType { Speech, Image };
enum class DialogueBubbleType { Normal, Thinking };

/// One bubble of a conversation, as it is authored.
struct DialogueItemData : Record {
    const FieldTable& Fields() const override;

    DialogueType Type = DialogueType::Speech;
    CustomerNames Name = CustomerNames::Veyla;
    ExpressionType Expression = ExpressionType::Idle;
    /// The key of the line in the "Dialogues" string table.
    std::string Localized;
    DialogueBubbleType BubbleType = DialogueBubbleType::Normal;
    Engine::Sprite Sprite;
};

/// The bubbles of one conversation, in order.
struct DialogueContent {
    using Handle = std::shared_ptr<const DialogueContent>;

    /// The conversations of a map, by name.
    static std::map<std::string, Handle> ReadAll(const std::string& mapId);

    std::vector<DialogueItemData> Items;
};

} // namespace Korvel::Merge
