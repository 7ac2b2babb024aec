/*
 * Lists an entity's two stored fields, and has a profile publish itself only when a setter brings
 * a new value.
 */
#include "data/player/PlayerInfo.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& Entity::Fields() const {
    static const FieldTable table{{"Id", &Entity::Id}, {"Type", &Entity::Type}};
    return table;
}

void PlayerProfile::SetDisplayName(const std::string& name) {
    if (_displayName == name)
        return;
    _displayName = name;
    Publish(this);
}

void PlayerProfile::SetAvatar(const std::string& avatar) {
    // Clearing an avatar that is already "0" therefore publishes nothing.
    const std::string chosen = avatar.empty() ? NoAvatar : avatar;
    if (std::exchange(_avatar, chosen) != chosen)
        Publish(this);
}

} // namespace Korvel::Merge
