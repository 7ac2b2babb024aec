/*
 * Covers an item with a picture and locks it against moving and merging until Remove breaks the
 * cover. The base class does the locking, the unlocking and the discovery, while the two derived
 * covers add their record, their notification and, for one, a level and a shake. Initialization
 * relies on the record having been loaded, since the picture and the level text come from it.
 */
#include "board/obstacles/Covers.h"

#include "board/items/INotificationCommand.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "data/catalogues/ObstacleVisuals.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "widgets/effects/ParticleManager.h"

namespace Korvel::Merge {

void CoverObstacle::OnInitialize() {
    Item& item = GetItem();
    // Both locks are noted before they are set, so that Remove can put back what the item had. An
    // item that was merge locked before it was covered is still merge locked afterwards.
    _wasLocked = item.Locked();
    _wasMergeLocked = item.MergeLocked();
    item.SetMergeLocked(true);
    item.SetLocked(true);
    SetActive(true);
    // The item's own locked look is switched off, as the cover's picture takes its place.
    item.View().ShowLocked(false);
    HideIcon(true);
    ReplaceInfo();
    UpdateDisableImage(ObstacleVisualDataManager::GetSprite(_order));
}

void CoverObstacle::Remove() {
    if (IsDestroyed())
        return;
    Item& item = GetItem();
    item.SetLocked(_wasLocked);
    item.SetMergeLocked(_wasMergeLocked);
    HideIcon(false);
    GiveBack();
    // The item enters the player's collection when its cover breaks, under its own ID and order.
    Discover();
    ParticleManager::Create("IceBreak", item.Position());
    Destruct();
    OnRemoved();
}

void CoverObstacle::Discover() {
    PlayerData::Collection().Add({GetItem().ID(), GetItem().Order()});
}

std::shared_ptr<ObstacleData> DisabledItemObstacle::GetData() const {
    auto record = std::make_shared<DisabledItemObstacleData>();
    record->Order = Order();
    return record;
}

void DisabledItemObstacle::Load(const ObstacleData& record) {
    // The cast is to a reference, so a record of another kind throws std::bad_cast instead of
    // being misread.
    SetOrder(dynamic_cast<const DisabledItemObstacleData&>(record).Order);
}

void DisabledItemObstacle::OnInitialize() {
    CoverObstacle::OnInitialize();
    ReplaceNotificationCommand(std::make_shared<DisabledItemObstacleNotificationCommand>());
}

std::shared_ptr<ObstacleData> LevelItemObstacle::GetData() const {
    auto record = std::make_shared<LevelItemObstacleData>();
    record->Level = _level;
    record->Order = Order();
    return record;
}

void LevelItemObstacle::Load(const ObstacleData& record) {
    const auto& cover = dynamic_cast<const LevelItemObstacleData&>(record);
    _level = cover.Level.value_or(0);
    SetOrder(cover.Order);
}

void LevelItemObstacle::OnInitialize() {
    CoverObstacle::OnInitialize();
    ReplaceNotificationCommand(std::make_shared<LevelItemObstacleNotificationCommand>(_level));
    _levelText->SetText(std::to_string(_level));
}

void LevelItemObstacle::Shake() {
    // The old tween is killed first, since it loops endlessly and a second call would otherwise
    // leave two shaking the same node.
    _tween.Kill();
    // The lengths differ a little, so that neighbours do not tremble in step.
    const float duration = 0.3f + 0.03f * Random::Cosmetic().Value();
    _tween = Tween::ShakeRotation(GetNode(), 10, duration, 20).SetLoops(Tween::Endless);
}

void LevelItemObstacle::Remove() {
    GameModeAudioService::PlayOneShot(AudioType::IceBreak);
    CoverObstacle::Remove();
}

} // namespace Korvel::Merge
