/*
 * Finds dialogue portraits by speaker and expression, and dialogue images by sprite name. The
 * portraits need Initialize first, which keeps the asset for DefaultCharacter and copies its
 * entries into a map for GetData. The images load themselves on first use. A missing expression or
 * image gives an empty Sprite.
 */
#include "data/catalogues/DialogueVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<std::shared_ptr<DialoguesVisualDatas>> asset;
Static<OrderedMap<CustomerNames, DialoguesVisualData>> pairs;
Static<std::shared_ptr<DialoguesImageDatas>> images;

} // namespace

const FieldTable& DialogueVisualData::Fields() const {
    static const FieldTable table{
        {"Type", &DialogueVisualData::Type},
        {"Sprite", &DialogueVisualData::Sprite},
        {"Rotate", &DialogueVisualData::Rotate},
        {"Fill", &DialogueVisualData::Fill},
    };
    return table;
}

const FieldTable& DialoguesVisualData::Fields() const {
    static const FieldTable table{
        {"Name", &DialoguesVisualData::Name},
        {"Color", &DialoguesVisualData::Color},
        {"Character", &DialoguesVisualData::Character},
        {"Data", &DialoguesVisualData::Data},
    };
    return table;
}

const FieldTable& DialoguesVisualDatas::Fields() const {
    static const FieldTable table{{"DefaultCharacter", &DialoguesVisualDatas::DefaultCharacter},
                                  {"Datas", &DialoguesVisualDatas::Datas}};
    return table;
}

std::string DialoguesVisualData::GetName() const {
    return EnumName(Name);
}

std::optional<DialogueVisualData> DialoguesVisualData::GetVisualData(ExpressionType expression) const {
    // The first entry for the expression wins, and the caller gets a copy of it.
    const auto visual = std::ranges::find(Data, expression, &DialogueVisualData::Type);
    return visual == Data.end() ? std::nullopt : std::optional(*visual);
}

Sprite DialoguesVisualData::GetSprite(ExpressionType expression) const {
    const auto visual = GetVisualData(expression);
    // An empty Sprite can mean a missing expression or an entry without a picture; GetVisualData
    // tells the two apart.
    return visual ? visual->Sprite : Sprite();
}

void DialoguesVisualDataManager::Initialize(std::shared_ptr<DialoguesVisualDatas> visuals) {
    // Later calls change what DefaultCharacter reads but leave the map as it was first filled.
    if (std::exchange(*asset, visuals))
        return;
    for (const DialoguesVisualData& data : visuals->Datas)
        pairs->Add(data.Name, data);
}

const DialoguesVisualData& DialoguesVisualDataManager::GetData(CustomerNames name) {
    return pairs->At(name);
}

// Throws for a name that is not in the map, unlike a missing expression.
Sprite DialoguesVisualDataManager::GetSprite(CustomerNames name, ExpressionType expression) {
    return GetData(name).GetSprite(expression);
}

const std::string& DialoguesVisualDataManager::DefaultCharacter() {
    return Catalogue::Require(*asset, "DialoguesVisualDatas").DefaultCharacter;
}

Sprite DialoguesImageDataManager::GetSprite(std::string_view name) {
    // If loading throws, images stays null and the next call tries again.
    if (!*images)
        *images = Catalogue::Load<DialoguesImageDatas>("DialoguesImageDatas");
    const auto& sprites = (*images)->Datas;
    // Compares the name of one sprite after another, so the first match wins.
    const auto sprite = std::ranges::find(sprites, name, &Sprite::Name);
    return sprite == sprites.end() ? Sprite() : *sprite;
}

} // namespace Korvel::Merge
