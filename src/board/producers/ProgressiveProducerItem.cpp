/*
 * Makes a producer charge through paid taps before it can produce. The product is drawn in advance
 * into _nextProduct and handed to the table's Next, so the product announced is the one that comes
 * out. _index counts the charges, and on reaching GetMaximumIndex it loads the item, which lets
 * the tap generator work; OnProduced then clears this state for another round. One subclass shows
 * the coming product above itself, the other changes its own picture and is destructed after its
 * product.
 */
#include "board/producers/ProgressiveProducerItem.h"

#include <stdexcept>

#include "board/mode/GameMode.h"
#include "board/producers/Producer.h"
#include "board/producers/ProductGenerator.h"
#include "data/items/MatchIDFactory.h"
#include "framework/core/Debugger.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

// Throws at once, because the callers later use the pictures without a null check.
std::shared_ptr<const ItemVisualDatas> GetPictures(const std::string& chain) {
    auto pictures = ItemVisualDataManager::GetVisualData(chain);
    if (!pictures)
        throw std::runtime_error("A charging producer needs the pictures of the chain '" + chain + "'.");
    return pictures;
}

} // namespace

const FieldTable& BaseProgressiveProducerItem::Fields() const {
    static const FieldTable table(BaseProducerItem::Fields(),
                                  {{"NextProduct", NotSaved, &BaseProgressiveProducerItem::_nextProduct},
                                   {"Index", NotSaved, &BaseProgressiveProducerItem::_index}});
    return table;
}

void BaseProgressiveProducerItem::Initialize(Board& board) {
    BaseProducerItem::Initialize(board);
    // The order matters: GetNextProduct can fetch the pictures whose count CheckIsLoaded needs as
    // the maximum.
    GetNextProduct();
    CheckIsLoaded();
    if (_nextProduct)
        Debugger::Log("Next product : " + MatchIDFactory::ToID(*_nextProduct));
}

void BaseProgressiveProducerItem::Release() {
    SetMergeLocked(false);
    _nextProduct.reset();
    _isLoaded = false;
    BaseProducerItem::Release();
}

// With nothing to draw from, _nextProduct stays empty and the item can never load.
void BaseProgressiveProducerItem::GetNextProduct() {
    if (!GetProducer() || GetProducer()->Products().empty())
        return;
    // A product that is already set is kept, but it still has to be handed to the table below.
    if (!_nextProduct)
        _nextProduct = GetProducer()->GetRandomData();
    SetNextProductData();
}

void BaseProgressiveProducerItem::SetNextProductData() {
    GetProducer()->Next = _nextProduct;
}

void BaseProgressiveProducerItem::CheckIsLoaded() {
    // The product is tested first, since the maximum may depend on its pictures. An index of 7
    // with a maximum of 5 is cut to 5 and counts as loaded.
    if (_nextProduct && _index >= GetMaximumIndex()) {
        _index = GetMaximumIndex();
        Load();
    }
}

void BaseProgressiveProducerItem::OnUp() {
    // A loaded producer produces in here, through its tap generator.
    const Ref<Object> life = CurrentLife();
    BaseProducerItem::OnUp();
    if (!life || !IsSelected() || _isLoaded)
        return;

    if (!_nextProduct)
        GetNextProduct();
    // If the price was settled at once, the tap that produced arrives here with -1 and only opens
    // the next round at 0. Without this step the same tap would also pay for a charge.
    if (_index < 0) {
        _index = 0;
        StateChanged.Raise(*this);
    } else if (_nextProduct) {
        Charge();
    }
}

void BaseProgressiveProducerItem::Charge() {
    const auto paid = [this](bool isPaid) {
        if (isPaid)
            OnExecuteSuccess();
    };
    const auto failed = [this] {
        OnExecuteFailed();
        GetConsumer().ShowPopup();
    };
    // Tied to the life token and not to the item, because the pooled object outlives one life and
    // a late payment must not charge its next one.
    GetConsumer().Execute(WhileAlive(CurrentLife().Get(), paid), failed);
}

// With a maximum of 3, the third paid tap raises the index from 2 to 3 and loads the item; the
// fourth tap produces. The events come last, so that listeners see the new charge and the loaded
// state.
void BaseProgressiveProducerItem::OnExecuteSuccess() {
    ++_index;
    UpdateVisuals();
    CheckIsLoaded();
    ProgressiveExecuted.Raise(*this);
    StateChanged.Raise(*this);
}

void BaseProgressiveProducerItem::OnProduced(Item& product) {
    // First, because after the limit has had its say this object may be another item.
    _isLoaded = false;
    _nextProduct.reset();
    _index = -1;
    BaseProducerItem::OnProduced(product);
}

// Drops the word and all that stands before it, but only if it occurs exactly once:
// "DecreaseCorals" gives "Corals", while an id with no such word or with two comes back whole.
std::string ProgressiveProducerItem::RemoveDecreaseFromItemID(const std::string& id) {
    constexpr std::string_view Decrease = "Decrease";
    const std::size_t start = id.find(Decrease);
    return start != std::string::npos && start == id.rfind(Decrease) ? id.substr(start + Decrease.size()) : id;
}

// Needs a next product, or value() throws. "DecreaseSeaweeds" becomes "IncreaseSeaweeds".
std::string ProgressiveProducerItem::TargetProgressiveID() const {
    return "Increase" + RemoveDecreaseFromItemID(NextProduct().value().ID);
}

void ProgressiveProducerItem::Initialize(Board& board) {
    // Cleared first, so that the test below sees only pictures fetched in this life.
    _nextProductVisualData.reset();
    BaseProgressiveProducerItem::Initialize(board);
    _upperIcon->GetNode().SetActive(false);
    // A charge that is already there gets its picture and its merge lock back. At 0 there is no
    // picture to show, since UpdateVisuals reads the one before the index.
    if (Index() > 0 && _nextProductVisualData) {
        UpdateVisuals();
        SetMergeLocked(true);
    }
}

void ProgressiveProducerItem::SetNextProductData() {
    BaseProgressiveProducerItem::SetNextProductData();
    Debugger::Log(NextProduct()->ID);
    _nextProductVisualData = GetPictures(TargetProgressiveID());
    UpdateVisualYOffset();
}

float ProgressiveProducerItem::GetYOffsetForVisuals() const {
    return TargetProgressiveID() == "IncreaseSeaweeds" ? 17.5f : 0;
}

void ProgressiveProducerItem::UpdateVisualYOffset() {
    Node& icon = _upperIcon->GetNode();
    icon.SetAnchoredPosition({icon.AnchoredPosition().X, GetYOffsetForVisuals()});
}

// Charge n shows picture n - 1, so with 4 pictures the fourth charge shows the last one and loads
// the item.
int ProgressiveProducerItem::GetMaximumIndex() const {
    return _nextProductVisualData->Count();
}

void ProgressiveProducerItem::UpdateVisuals() {
    _upperIcon->SetSprite(_nextProductVisualData->GetData(Index() - 1).Sprite);
    _upperIcon->GetNode().SetActive(true);
}

void ProgressiveProducerItem::Load() {
    BaseProgressiveProducerItem::Load();
    GameModeAudioService::PlayOneShot(AudioType::IceBreak);
}

void ProgressiveProducerItem::OnExecuteSuccess() {
    BaseProgressiveProducerItem::OnExecuteSuccess();
    SetMergeLocked(true);
}

// The clean-up precedes the base call, after which this object may already serve as another item.
void ProgressiveProducerItem::OnProduced(Item& product) {
    _nextProductVisualData.reset();
    _upperIcon->GetNode().SetActive(false);
    SetMergeLocked(false);
    BaseProgressiveProducerItem::OnProduced(product);
}

void DisappearProgressiveProducerItem::OnCreated() {
    BaseProgressiveProducerItem::OnCreated();
    CoordChanged.Subscribe(this, &DisappearProgressiveProducerItem::Item_CoordChanged);
}

void DisappearProgressiveProducerItem::Initialize(Board& board) {
    // Needed before the base call, which asks for the maximum. With 4 pictures that is 3, as
    // picture 0 shows the uncharged state.
    _visualData = GetPictures(ID());
    BaseProgressiveProducerItem::Initialize(board);
    UpdateVisuals();
    SetMergeLocked(true);
}

// Replaces the generators from the record too, leaving one tap generator to aim.
void DisappearProgressiveProducerItem::PrepareGenerators() {
    SetGenerators({std::make_shared<TapProductGenerator>()});
}

// Aims at the item's own cell, so that the product can take its place even on a full board.
void DisappearProgressiveProducerItem::Item_CoordChanged() {
    if (const auto generator = GetTapGenerator())
        generator->TargetCoord = GetCoord();
}

void DisappearProgressiveProducerItem::OnProduced(Item& product) {
    // If the limit has already ended this life, a second Destruct would hit whatever the object
    // has become.
    const Ref<Object> life = CurrentLife();
    BaseProgressiveProducerItem::OnProduced(product);
    if (life)
        Destruct();
}

} // namespace Korvel::Merge
