/*
 * Holds the avatar table in a static and answers lookups from it; they throw AssetError until
 * Initialize has supplied a table.
 */
#include "data/catalogues/AvatarDatas.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<std::shared_ptr<AvatarDatas>> asset;

const AvatarDatas& Avatars() {
    return Catalogue::Require(*asset, "AvatarDatas");
}

} // namespace

Sprite AvatarDatas::GetAvatar(const std::string& key) const {
    if (const Sprite* avatar = Datas.Find(key))
        return *avatar;
    // With only the keys "0" and "1", asking for "7" gives whichever entry comes first in the map,
    // and an empty table gives an empty Sprite.
    return Datas.empty() ? Sprite() : Datas.begin()->second;
}

std::vector<Sprite> AvatarDatas::Values() const {
    std::vector<Sprite> sprites;
    for (const auto& [key, sprite] : Datas)
        sprites.push_back(sprite);
    return sprites;
}

// A later call replaces the table.
void AvatarDataManager::Initialize(std::shared_ptr<AvatarDatas> avatars) {
    *asset = std::move(avatars);
}

Sprite AvatarDataManager::GetAvatar(const std::string& key) {
    return Avatars().GetAvatar(key);
}

Sprite AvatarDataManager::GetNoneAvatar() {
    return Avatars().GetNoneAvatar();
}

std::vector<std::string> AvatarDataManager::Keys() {
    return Avatars().Keys();
}

std::vector<Sprite> AvatarDataManager::Values() {
    return Avatars().Values();
}

} // namespace Korvel::Merge
