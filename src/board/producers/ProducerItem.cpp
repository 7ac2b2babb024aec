/*
 * Runs a producer through one pooled life. Prepare reads the record into the cooldowns, the price
 * badge, the product table, the generators and the limit; Initialize then supplies a tap generator
 * and a limit that does nothing where the record gave none, and listens to the generators. When a
 * generator reports a product, the limit counts it, Produced is raised, a floating text may
 * appear, and StateChanged follows if the same life still goes on. Release undoes all this, and
 * the life token it drops is how running handlers notice.
 */
#include "board/producers/ProducerItem.h"

#include "board/Board.h"
#include "board/items/INotificationCommand.h"
#include "board/producers/ItemCooldownComponent.h"
#include "board/producers/LimitedProducer.h"
#include "board/producers/Producer.h"
#include "board/producers/ProductGenerator.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/producers/ProducerData.h"
#include "data/producers/ProducerItemData.h"
#include "data/producers/ProducerRule.h"
#include "framework/serialization/FieldTable.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

/// The share of the higher products that pass without a cheer.
constexpr float QuietChance = 0.7f;
// Orders 1 and 2 get the lucky text, 3 and above the legendary one, and order 0 none.
constexpr int LuckyOrder = 1;
constexpr int LegendaryOrder = 3;

} // namespace

BaseProducerItem::BaseProducerItem(const Wiring& wiring)
    : Item(wiring.View), _consumer(wiring.Consumer), _cooldown(wiring.Cooldown) {}

const FieldTable& BaseProducerItem::Fields() const {
    static const FieldTable table(Item::Fields(), {{"Limit", NotSaved, &BaseProducerItem::GetLimitData}});
    return table;
}

// Has to run before Initialize, which fills in a generator and a limit only where this left none.
// A record of another kind makes the cast throw std::bad_cast before anything has changed.
void BaseProducerItem::Prepare(const ItemData& record) {
    const auto& producer = dynamic_cast<const BaseProducerItemData&>(record);
    PrepareCooldowns(producer);
    PrepareProducer(producer);
    if (producer.Generators) {
        for (const auto& generator : *producer.Generators)
            _generators.push_back(ProductGenerator::Make(generator->Type()));
    }
    if (producer.Limit)
        SetLimit(*producer.Limit);
}

void BaseProducerItem::PrepareCooldowns(const BaseProducerItemData& record) {
    _cooldown->Initialize(*this, record.CooldownDatas.value_or(std::vector<CooldownData>()));
}

void BaseProducerItem::PrepareProducer(const BaseProducerItemData& record) {
    const auto& definition = record.ProducerData;
    // Without a definition _producer is left null, so IsAvailableToProduce answers false.
    if (!definition) {
        _consumer->Initialize(true, nullptr);
        return;
    }
    _consumer->Initialize(record.Locked.value_or(false), definition->Consumer);
    // The products of a rule replace the definition's own list; the two are not joined.
    _producer = std::make_shared<Producer>(definition->Rule ? definition->Rule->GetProducts() : definition->Products);
}

void BaseProducerItem::Initialize(Board& board) {
    Item::Initialize(board);
    // The token has to exist before the generators are heard, because Generator_Executed reads it.
    _life = std::make_shared<Object>();
    GeneratorsInitialize();
    LimitInitialize();
}

void BaseProducerItem::PrepareGenerators() {
    if (_generators.empty())
        _generators.push_back(std::make_shared<TapProductGenerator>());
}

void BaseProducerItem::GeneratorsInitialize() {
    PrepareGenerators();
    for (const auto& generator : _generators) {
        generator->Executed.Subscribe(this, &BaseProducerItem::Generator_Executed);
        generator->NonExecuted.Subscribe(this, &BaseProducerItem::OnNonProduced);
        generator->Initialize(*this);
    }
}

// OnProduced calls the limit without a null check, so there has to be one from here on.
void BaseProducerItem::LimitInitialize() {
    if (!_limit)
        SetLimit(NoneLimitedProducerData());
}

void BaseProducerItem::Release() {
    // The member list is empty before the first Destruct runs, while the exchanged copy keeps the
    // generators alive until the loop ends.
    for (const auto& generator : std::exchange(_generators, {})) {
        generator->Executed.Unsubscribe(this);
        generator->NonExecuted.Unsubscribe(this);
        generator->Destruct();
    }
    _limit.reset();
    _producer.reset();
    _life.reset();
    Item::Release();
}

std::shared_ptr<TapProductGenerator> BaseProducerItem::GetTapGenerator() const {
    for (const auto& generator : _generators) {
        if (auto tap = std::dynamic_pointer_cast<TapProductGenerator>(generator))
            return tap;
    }
    return nullptr;
}

void BaseProducerItem::SetLimit(const LimitedProducerData& record) {
    _limit = LimitedProducer::Make(record);
}

// The limit that does nothing reads as no limit at all.
std::shared_ptr<LimitedProducerData> BaseProducerItem::GetLimitData() const {
    return _limit && _limit->Type() != LimitedProducerType::None ? _limit->GetData() : nullptr;
}

// An empty table counts as unavailable because drawing from it throws.
bool BaseProducerItem::IsAvailableToProduce() const {
    return !IsDrag() && !Locked() && _producer && !_producer->Products().empty();
}

void BaseProducerItem::Generator_Executed(ProductGenerator&, Item& product) {
    // Taken before OnProduced, since counting the last product can end this life; the handle is
    // then empty and the event is skipped.
    const Ref<Object> life = CurrentLife();
    OnProduced(product);
    // Stored any earlier, the record would still hold a spent charge or an empty limit.
    if (life)
        StateChanged.Raise(*this);
}

void BaseProducerItem::OnProduced(Item& product) {
    // The limit comes first, so that the last charge of a power-up still covers this product.
    const auto limit = _limit;
    // The local copy keeps the limit alive during its own call, even if Release resets _limit
    // meanwhile.
    limit->CountProduct(*this);
    Produced.Raise(*this, product);
    ShowNotification(product);
}

void BaseProducerItem::ShowNotification(Item& product) {
    // A first find has a text of its own.
    const CollectionData* entry = PlayerData::Collection().GetItem(product.ID(), product.Order());
    // A draw of 0.65 stays silent and one of 0.8 goes on. A product without a collection entry is
    // left to chance alone.
    if ((entry && entry->IsNew) || Random::Cosmetic().Value() < QuietChance)
        return;

    const Vector2 position = product.GetBoard().GetWorldPosition(product.GetCoord());
    // The higher order is tested first, because order 3 would pass the lucky test as well.
    if (product.Order() >= LegendaryOrder)
        MergeNotificationService::ShowdPurpleNotification(position, Localization::GetFloatingTextLegendary());
    else if (product.Order() >= LuckyOrder)
        MergeNotificationService::ShowOrangeNotification(position, Localization::GetFloatingTextLucky());
}

void ShowMessage(const ProducerRule& rule, Item& item) {
    if (const std::optional<int> level = rule.StartLevel())
        MergeNotificationService::ShowRedNotification(item.Position(),
                                                      Localization::GetFloatingTextAvailableLevel(*level));
}

} // namespace Korvel::Merge
