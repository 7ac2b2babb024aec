/*
 * Holds the interface data of the theme in use. Initialize loads it for a view and replaces what
 * was there; Current loads the data without a theme if nothing is held yet.
 */
#include "data/catalogues/UIDatas.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

Static<std::shared_ptr<UIDatas>> asset;

} // namespace

const FieldTable& UIDatas::Fields() const {
    static const FieldTable table{
        {"Sprites", &UIDatas::Sprites}, {"Colors", &UIDatas::Colors},     {"GameObjects", &UIDatas::GameObjects},
        {"IDs", &UIDatas::IDs},         {"Attaches", &UIDatas::Attaches},
    };
    return table;
}

void UIDataManager::Initialize(std::string_view view) {
    *asset = Catalogue::LoadEither<UIDatas>(view, "UIDatas");
}

// The reference belongs to the stored asset, which a later Initialize replaces, so ask again after
// a change of theme.
const UIDatas& UIDataManager::Current() {
    if (!*asset)
        Initialize({});
    return **asset;
}

} // namespace Korvel::Merge
