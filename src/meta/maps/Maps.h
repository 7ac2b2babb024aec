#pragma once

#include "meta/maps/BaseMap.h"

namespace Korvel::Merge {

// The rooms, in the order of the story. All that sets one apart is in its folder of assets/maps.

struct EntranceMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct LivingRoomMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct VeylasPorchMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct BedroomMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct BackyardMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct BrunchSpotMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct HobbyRoomMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct OfficeMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct CampingSiteMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct FishRestaurantMap final : BaseMap {
    using BaseMap::BaseMap;
};

struct FunfairMap final : BaseMap {
    using BaseMap::BaseMap;
};

} // namespace Korvel::Merge
