/*
 * Carries a power-up from its record to its removal, raising its own event first at each stage and
 * then telling the item. ExtendedUsagePowerUp suspends the counting of a producer's limit and
 * cooldown for a number of products. It takes one off at each Produced event and removes itself
 * when none is left.
 */
#include "board/powerups/PowerUp.h"

#include <fmt/format.h>

#include "board/producers/ItemCooldownComponent.h"
#include "board/producers/LimitedProducer.h"
#include "board/producers/ProducerItem.h"
#include "engine/ui/Text.h"
#include "framework/core/Debugger.h"

namespace Korvel::Merge {

namespace {

// The limit is optional, so a producer without one has just its cooldown switched.
void SetUnlimited(BaseProducerItem& producer, bool isUnlimited) {
    if (producer.Limit())
        producer.Limit()->SetUnlimited(isUnlimited);
    producer.GetCooldown().IsUnlimitedPeriod = isUnlimited;
}

} // namespace

void PowerUp::Initialize(const PowerUpData& record, Item& item) {
    _item = item;
    OnInitialize(record);
    Initialized.Raise(*this);
    item.OnPowerUpAdded(*this);
}

Item& PowerUp::GetItem() const {
    return _item;
}

void PowerUp::Remove() {
    // Keeps a repeated call from raising Removed again on a power-up that is already gone.
    if (IsDestroyed())
        return;
    OnRemoved();
    GetNode().SetActive(false);
    Destruct();
}

void PowerUp::OnUpdated() {
    Updated.Raise(*this);
    _item->OnPowerUpUpdated(*this);
}

void PowerUp::OnRemoved() {
    Removed.Raise(*this);
    // Removal can follow from the item's own end, and an item that is no longer initialized is not
    // told. Subscribers to Removed still hear of it.
    if (_item->IsInitialized())
        _item->OnPowerUpRemoved(*this);
}

std::shared_ptr<PowerUpData> ExtendedUsagePowerUp::GetData() const {
    return std::make_shared<ExtendedUsagePowerUpData>(_count);
}

std::shared_ptr<PowerUpData> ExtendedUsagePowerUp::UnitePowerUps(Ref<PowerUp> other) const {
    const Ref<ExtendedUsagePowerUp> same = other.As<ExtendedUsagePowerUp>();
    // With 3 left here and 2 on the other item the result is 5; without another, or with one of a
    // different kind, it stays 3.
    return std::make_shared<ExtendedUsagePowerUpData>(_count + (same ? same->Count() : 0));
}

void ExtendedUsagePowerUp::SetCount(int count) {
    _count = count;
    _countText->SetText(fmt::format("+{}", count));
}

void ExtendedUsagePowerUp::OnInitialize(const PowerUpData& record) {
    SetCount(dynamic_cast<const ExtendedUsagePowerUpData&>(record).Count);
    auto* producer = dynamic_cast<BaseProducerItem*>(&GetItem());
    if (!producer || _count < 1) {
        Remove();
        return;
    }
    producer->Produced.Subscribe(this, &ExtendedUsagePowerUp::Producer_Produced);
    SetUnlimited(*producer, true);
}

void ExtendedUsagePowerUp::OnRemoved() {
    if (auto* producer = dynamic_cast<BaseProducerItem*>(&GetItem())) {
        // The producer counts normally again before the base raises Removed, so subscribers see it
        // in its restored state.
        producer->Produced.Unsubscribe(this);
        SetUnlimited(*producer, false);
    }
    PowerUp::OnRemoved();
}

void ExtendedUsagePowerUp::Producer_Produced() {
    // From a count of 2, the first product leaves 1. The second leaves 0, which is still reported
    // as an update before the removal.
    SetCount(_count - 1);
    Debugger::Log(fmt::format("Count: {}", _count));
    OnUpdated();
    if (_count < 1)
        Remove();
}

} // namespace Korvel::Merge
