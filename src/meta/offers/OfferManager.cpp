/*
 * Runs the offers from their daily refill to their sale. InitializeOffers refills the records and
 * restores buttons, Propose brings up an offer when the energy or diamond popup is closed, and
 * ShowOffer puts one in the popup. While an offer is there, _offerData points to it; the
 * countdown, the purchase handler and the withdrawal at midnight all rely on that, and hiding the
 * popup clears it. OnUpdated drives the refill and the countdowns, and has nothing to do until the
 * offers have been created.
 */
#include "meta/offers/OfferManager.h"

#include "data/counters/CurrencyData.h"
#include "data/offers/BaseOfferData.h"
#include "data/player/PlayerData.h"
#include "data/rules/CommonShopRules.h"
#include "engine/scene/Templates.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/TimerController.h"
#include "meta/level/LevelManager.h"
#include "meta/offers/OfferButton.h"
#include "meta/offers/OfferPopup.h"
#include "meta/offers/OfferQueueCommand.h"
#include "meta/shop/IAPStoreListenerEx.h"
#include "meta/shop/PurchasePopup.h"
#include "meta/shop/StoreManager.h"
#include "ui/popups/DiamondPopup.h"
#include "ui/popups/EnergyPopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {

namespace {

/// A little after midnight, when the day's offers are filled again.
constexpr double RefillMinutes = 5;

// Takes the start of today, then adds a day and five minutes: at 23:50 on the 3rd this gives 00:05
// on the 4th, and at 00:05 on the 4th it gives 00:05 on the 5th.
DateTime NextRefillTime() {
    return TimerController::Now().Date().AddDays(1).AddMinutes(RefillMinutes);
}

template <class Kind>
void AddToStore(JsonMap& offers) {
    if (!CacheSystem::HasData<Kind>())
        return;
    const auto offer = CacheSystem::Read<Kind>();
    // The product id is the key of the entry, so an offer without one cannot be listed.
    if (offer->Product.empty())
        return;
    // The three kinds of offer are copied into one common type, which is what gets converted to a
    // product.
    TempOfferData entry;
    CopyFrom(entry, *offer);
    offers.Set(offer->Product, StoreManager::ToProduct(entry));
}

} // namespace

std::optional<JsonData> OfferManager::GetStore() {
    JsonMap offers;
    AddToStore<LoggedInOfferData>(offers);
    AddToStore<OutOfEnergyOfferData>(offers);
    AddToStore<OutOfDiamondOfferData>(offers);
    if (offers.empty())
        return std::nullopt;
    // The result has a single store, "Offers", which maps each product id to its product.
    return JsonData(JsonMap{{StoreName, offers}});
}

OfferPopup& OfferManager::Popup() const {
    return _wiring.Popup;
}

void OfferManager::OnCreated() {
    Popup().ShowStarted.Subscribe(this, &OfferManager::UpdatePopupTime);
    Popup().ShowCompleted.Subscribe(this, [this] {
        if (_offerData)
            _offerData->OnShowed();
    });
    // From here on no offer counts as shown, so a later purchase or update leaves the last one
    // alone.
    Popup().HideCompleted.Subscribe(this, [this] { _offerData = nullptr; });
}

void OfferManager::Initialize() {
    TimerController::Register(this);
    IAPStoreListenerEx::PurchaseCompleted().Subscribe(this, &OfferManager::Store_PurchaseCompleted);
    // While the shop is not available yet, no offers are created; the manager waits for a level
    // change that makes it so.
    if (!CommonShopRules::IsAvailable(StoreName)) {
        _wiring.LevelManager->Changed.Subscribe(this, &OfferManager::LevelManager_Changed);
        return;
    }
    CreateOffers();
    const auto offer = CacheSystem::Read<LoggedInOfferData>();
    if (offer->IsAvailable() && offer->IsShowed())
        QueueCommandExecutor::Add(std::make_shared<OfferQueueCommand>(this, offer));
}

void OfferManager::InitializeOffers() {
    // Moves the refill time on to the next day, so that the check in RefillAfterMidnight passes
    // once a day and not on each update.
    _controlTime = NextRefillTime();
    const std::shared_ptr<BaseOfferData> offers[]{CacheSystem::Read<LoggedInOfferData>(),
                                                  CacheSystem::Read<OutOfEnergyOfferData>(),
                                                  CacheSystem::Read<OutOfDiamondOfferData>()};
    for (const auto& offer : offers) {
        offer->Initialize();
        // Only offers that were already proposed get their button back here; the others get theirs
        // in Propose.
        if (offer->Activated())
            CreateButton(offer);
    }
}

// Kept apart from InitializeOffers, which runs again at each refill: the popups should be
// subscribed to only once.
void OfferManager::CreateOffers() {
    if (const auto popup = PopupService::GetPopup<EnergyPopup>())
        popup->CloseButtonClick.Subscribe(this, &OfferManager::EnergyPopup_CloseButtonClick);
    if (const auto popup = PopupService::GetPopup<DiamondPopup>())
        popup->CloseButtonClick.Subscribe(this, &OfferManager::DiamondPopup_CloseButtonClick);
    InitializeOffers();
}

bool OfferManager::CreateAndShowOffers() {
    CreateOffers();
    const auto offer = CacheSystem::Read<LoggedInOfferData>();
    return offer->IsShowed() && ShowOffer(offer);
}

bool OfferManager::ShowOffer(std::shared_ptr<BaseOfferData> offer) {
    // Checked before _offerData changes, so a refused offer leaves the one in the popup untouched.
    const auto visual = GetVisual(*offer);
    if (!visual)
        return false;
    // Set before the popup shows, because the handlers of its show events read it.
    _offerData = std::move(offer);
    Popup().Initialize(visual->Item, *_offerData);
    Popup().Show();
    return true;
}

std::shared_ptr<const OfferVisualData> OfferManager::GetVisual(const BaseOfferData& offer) const {
    // An offer whose day is over waits for its refill: it would show a countdown at nought.
    const bool isOn = offer.IsAvailable() && offer.GetRemainingSeconds() > 0;
    const auto visual = isOn ? _wiring.Datas->GetData(offer.Asset) : nullptr;
    // Both the popup's item and the button need a template; if either is missing, the offer gets
    // neither.
    return visual && Templates::Exists(visual->Item) && Templates::Exists(visual->Button) ? visual : nullptr;
}

void OfferManager::CreateButton(const std::shared_ptr<BaseOfferData>& offer) {
    const auto visual = GetVisual(*offer);
    // The name check prevents a second button. An offer proposed at 00:02 already has one when the
    // refill at 00:05 comes through here again.
    if (!visual || _buttons.Contains(offer->GetOfferName()))
        return;
    const auto button = Templates::Instantiate<OfferButton>(visual->Button, _wiring.ButtonsParent);
    button->Initialize(offer);
    button->Click.Subscribe(this, [this, offer] { ShowOffer(offer); });
    _buttons.Add(offer->GetOfferName(), button);
}

void OfferManager::RemoveButton(const std::string& name) {
    if (const Ref<OfferButton> button = _buttons.Get(name))
        button->Destruct();
    _buttons.Remove(name);
}

void OfferManager::Propose(const std::shared_ptr<BaseOfferData>& offer) {
    // Just after midnight the day's refill may not have come yet.
    offer->Initialize();
    if (!offer->Activated()) {
        CreateButton(offer);
        // The flag makes later proposals skip the button, and lets InitializeOffers bring it back
        // after a restart.
        offer->SetActivated(true);
    }
    if (offer->IsShowed())
        ShowOffer(offer);
}

void OfferManager::OnUpdated() {
    // The refill comes first, so that the countdowns below show the refilled offers' time.
    RefillAfterMidnight();
    UpdatePopupTime();
    for (const std::string& name : _buttons.Keys()) {
        OfferButton& button = _buttons.At(name);
        const float seconds = button.GetData()->GetRemainingSeconds();
        button.UpdateTime(seconds);
        if (seconds <= 0)
            RemoveButton(name);
    }
}

void OfferManager::RefillAfterMidnight() {
    // The time is empty until the offers are first created, so nothing is refilled while the shop
    // is unavailable.
    if (_controlTime && TimerController::Now() >= *_controlTime)
        InitializeOffers();
}

void OfferManager::UpdatePopupTime() {
    if (!_offerData || !Popup().Visible())
        return;
    const float seconds = _offerData->GetRemainingSeconds();
    Popup().UpdateTime(seconds);
    if (seconds <= 0)
        WithdrawShownOffer();
}

void OfferManager::WithdrawShownOffer() {
    // An offer is sold only on its own day: at midnight its popup goes, and so does a question about buying it.
    if (const auto question = PopupService::GetPopup<PurchasePopup>())
        question->Withdraw(_offerData->Product);
    // Has to come last: once the popup is hidden, _offerData is cleared, and the product id above
    // is read from it.
    Popup().Hide();
}

void OfferManager::LevelManager_Changed() {
    if (!CommonShopRules::IsAvailable(StoreName))
        return;
    // Unsubscribes before queueing, so that further level changes do not add the command again.
    _wiring.LevelManager->Changed.Unsubscribe(this);
    QueueCommandExecutor::Add(std::make_shared<OfferQueueCommand>(this, nullptr));
}

void OfferManager::EnergyPopup_CloseButtonClick() {
    // Closing the energy popup with some energy left proposes nothing; the diamond popup has no
    // such condition.
    if (PlayerData::Currencies().Energy.Value() == 0)
        Propose(CacheSystem::Read<OutOfEnergyOfferData>());
}

void OfferManager::DiamondPopup_CloseButtonClick() {
    Propose(CacheSystem::Read<OutOfDiamondOfferData>());
}

void OfferManager::Store_PurchaseCompleted(const std::string& productId) {
    // A purchase counts only if it is the offer now in the popup; other products bought in the
    // shop are ignored.
    if (!_offerData || _offerData->Product != productId)
        return;
    // The count is updated before the popup hides, since hiding clears _offerData. With 2 left,
    // one purchase leaves 1 and the button stays; the next leaves 0 and removes it.
    _offerData->SetLeft(_offerData->Left() - 1);
    if (_offerData->Left() == 0)
        RemoveButton(_offerData->GetOfferName());
    if (Popup().Visible())
        Popup().Hide(true);
}

} // namespace Korvel::Merge
