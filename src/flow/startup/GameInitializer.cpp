/*
 * Sets up the stored records and the visual catalogues. InitCacheSystem can run before there is a
 * data service, and InitView as soon as the theme is known; Init does whatever of the two is still
 * to be done and then loads the remaining catalogues. Two flags and the cache system's own state
 * remember what has happened, so the loading screen can take the early steps ahead of Init.
 */
#include "flow/startup/GameInitializer.h"

#include "data/catalogues/AvatarDatas.h"
#include "data/catalogues/Catalogue.h"
#include "data/catalogues/ConsumerVisuals.h"
#include "data/catalogues/CooldownColors.h"
#include "data/catalogues/CurrencyVisuals.h"
#include "data/catalogues/CustomerVisuals.h"
#include "data/catalogues/DialogueVisuals.h"
#include "data/catalogues/EventVisuals.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/catalogues/MapVisuals.h"
#include "data/catalogues/ObstacleVisuals.h"
#include "data/catalogues/UIDatas.h"
#include "data/config/DataService.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/sync/StoredRecords.h"
#include "engine/core/Statics.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsDataStorage.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/core/Debugger.h"
#include "ui/popups/OutOfEnergyData.h"
#include "widgets/adverts/RewardedVideosRuleData.h"

namespace Korvel::Merge::GameInitializer {

namespace {

Static<bool> isInit;
// Set by InitView, so that Init does not replace a theme chosen earlier with that of the game
// settings.
Static<bool> isInitView;

/// The records of the layers above the data layer's, which it cannot name.
std::vector<StoredRecords::RecordCheck> HigherRecords() {
    using StoredRecords::Check;
    return {
        Check<OutOfEnergyData>(),
        Check<RewardedVideosEnergyRuleData>(),
        Check<RewardedVideosFlashSalesRuleData>(),
        Check<RewardedVideosDuplicatesRuleData>(),
        Check<RewardedVideosCooldownsRuleData>(),
        Check<RewardedVideosLockedRuleData>(),
    };
}

} // namespace

void Init() {
    // Sets the flag and tests its old value in one step, so a second call returns even while the
    // first is still at work.
    if (std::exchange(*isInit, true))
        return;
    InitCacheSystem();
    if (!*isInitView)
        InitView(DataService::Current().GameSettings().View());

    DialoguesVisualDataManager::Initialize(Catalogue::Load<DialoguesVisualDatas>("DialoguesVisualDatas"));
    CustomerVisualDataManager::Initialize(Catalogue::Load<CustomerVisualDatas>("CustomerVisualDatas"));
    ConsumerVisualDataManager::Initialize(Catalogue::Load<ConsumerVisualDatas>("ConsumerVisualDatas"));
    CooldownColorDataManager::Initialize(Catalogue::Load<CooldownColorDatas>("CooldownColorDatas"));
    MapsVisualDataManager::Initialize(Catalogue::Load<MapsVisualDatas>("MapsVisualDatas"));
    AvatarDataManager::Initialize(Catalogue::Load<AvatarDatas>("AvatarDatas"));

    // The debugger is on for an admin and off for everyone else.
    Debugger::SetEnabled(PlayerData::Info().IsAdmin);
}

void InitCacheSystem() {
    using namespace Serialization;
    // Init calls this again after the loading screen has done so. Without the test the repair
    // would run twice and Replaced would gain a second subscriber.
    if (CacheSystem::IsInitialized())
        return;
    // The serializer and the storage have to be in place before the repair below goes through the
    // records.
    CacheSystem::Initialize(std::make_shared<JsonSerializer>(JsonSerializerSettings{.OmitNulls = true}),
                            std::make_shared<PlayerPrefsDataStorage>());
    StoredRecords::Repair(HigherRecords());
    // Noted with the rest of the store, so that a file replaced as the game quits is told of at the next start.
    Preferences::Replaced().Subscribe([](const std::filesystem::path& aside) {
        // Keeps the file's name without its folder. ReplacedStoreNotice looks only for the
        // presence of the key.
        Preferences::SetString(PlayerPrefsKey::ReplacedStore, aside.filename().string());
    });
}

std::vector<StoredRecords::RecordCheck> StoredRecordChecks() {
    // Joins three lists in a fixed order: the game's records, the device's and those of the higher
    // layers. InitCacheSystem hands only the last of them to the repair.
    std::vector<StoredRecords::RecordCheck> records = StoredRecords::GameRecords();
    std::ranges::move(StoredRecords::DeviceRecords(), std::back_inserter(records));
    std::ranges::move(HigherRecords(), std::back_inserter(records));
    return records;
}

void InitView(const std::string& view) {
    *isInitView = true;
    CurrencyVisualDataManager::Initialize(view);
    ItemVisualDataManager::Initialize(view);
    ObstacleVisualDataManager::Initialize(view);
    UIDataManager::Initialize(view);
    BoardEventVisualDataManager::Initialize(view);
    EventVisualDataManager::Initialize(view);
}

} // namespace Korvel::Merge::GameInitializer
