#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

/// The pictures that a player can choose from, by the key that the profile stores.
struct AvatarDatas {
    /// An unknown key gets the first picture.
    Sprite GetAvatar(const std::string& key) const;
    Sprite GetNoneAvatar() const { return GetAvatar("0"); }
    std::vector<std::string> Keys() const { return Datas.Keys(); }
    std::vector<Sprite> Values() const;

    OrderedMap<std::string, Sprite> Datas;
};

namespace AvatarDataManager {

void Initialize(std::shared_ptr<AvatarDatas> avatars);
Sprite GetAvatar(const std::string& key);
Sprite GetNoneAvatar();
std::vector<std::string> Keys();
std::vector<Sprite> Values();

} // namespace AvatarDataManager

} // namespace Korvel::Merge
