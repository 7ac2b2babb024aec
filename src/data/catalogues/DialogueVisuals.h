#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/customers/CustomerNames.h"
#include "data/customers/ExpressionType.h"
#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The portrait of one expression.
struct DialogueVisualData : Record {
    const FieldTable& Fields() const override;

    ExpressionType Type{};
    Engine::Sprite Sprite;
    float Rotate = 0;
    float Fill = 0.5f;
};

/// How someone looks in a dialogue.
struct DialoguesVisualData : Record {
    std::string GetName() const;
    std::optional<DialogueVisualData> GetVisualData(ExpressionType expression) const;
    /// No sprite if there is no portrait of the expression.
    Sprite GetSprite(ExpressionType expression) const;
    const FieldTable& Fields() const override;

    CustomerNames Name{};
    Engine::Color Color;
    /// The name of the animated figure.
    std::string Character;
    std::vector<DialogueVisualData> Data;
};

struct DialoguesVisualDatas : Record {
    const FieldTable& Fields() const override;

    std::string DefaultCharacter;
    std::vector<DialoguesVisualData> Datas;
};

namespace DialoguesVisualDataManager {

/// Lookups keep to the first asset given. Throws if a name occurs twice.
void Initialize(std::shared_ptr<DialoguesVisualDatas> visuals);
/// These throw for someone who has no entry.
const DialoguesVisualData& GetData(CustomerNames name);
Sprite GetSprite(CustomerNames name, ExpressionType expression);
const std::string& DefaultCharacter();

} // namespace DialoguesVisualDataManager

/// The pictures that dialogues may show.
struct DialoguesImageDatas {
    std::vector<Sprite> Datas;
};

namespace DialoguesImageDataManager {

/// No sprite unless the catalogue lists one of this name.
Sprite GetSprite(std::string_view name);

} // namespace DialoguesImageDataManager

} // namespace Korvel::Merge
