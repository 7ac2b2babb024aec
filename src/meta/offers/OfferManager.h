#pragma once

#include "data/catalogues/EventVisuals.h"
#include "framework/core/BaseComponent.h"
#include "framework/json/JsonData.h"
#include "framework/time/IUpdateable.h"

namespace Korvel::Merge {

class BaseOfferData;
class LevelManager;
class OfferButton;
class OfferPopup;

/// Runs the day's three offers: their records, their buttons on the home screen, and when they are proposed. Offers
/// whose day has ended are refilled a few minutes after midnight, or at the next launch; until then none is proposed.
class OfferManager : public BaseComponent, public IUpdateable {
public:
    static constexpr char StoreName[] = "Offers";

    struct Wiring {
        Ref<Node> ButtonsParent;
        std::shared_ptr<const OfferVisualDatas> Datas;
        Ref<Merge::LevelManager> LevelManager;
        Ref<OfferPopup> Popup;
    };

    /// The player's offers in the form of the "Stores" table; nothing before the first has been filled.
    static std::optional<JsonData> GetStore();

    explicit OfferManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Once, at start-up. An offer that is due joins the popup queue.
    void Initialize();
    /// These two say whether the popup shows.
    bool ShowOffer(std::shared_ptr<BaseOfferData> offer);
    bool CreateAndShowOffers();

    OfferPopup& Popup() const;

    void OnUpdated() override;
    void OnFocused(bool, float) override {}

private:
    void OnCreated() override;
    void CreateOffers();
    /// Refills the offers whose day is over, and brings back the buttons of those that are active.
    void InitializeOffers();
    /// Null for an offer that is not available, or has no art.
    std::shared_ptr<const OfferVisualData> GetVisual(const BaseOfferData& offer) const;
    void CreateButton(const std::shared_ptr<BaseOfferData>& offer);
    void RemoveButton(const std::string& name);
    void Propose(const std::shared_ptr<BaseOfferData>& offer);
    void UpdatePopupTime();
    /// Takes the shown offer off sale once its day has ended.
    void WithdrawShownOffer();
    void RefillAfterMidnight();

    void LevelManager_Changed();
    void EnergyPopup_CloseButtonClick();
    void DiamondPopup_CloseButtonClick();
    void Store_PurchaseCompleted(const std::string& productId);

    Wiring _wiring;
    /// The one in the popup.
    std::shared_ptr<BaseOfferData> _offerData;
    OrderedMap<std::string, Ref<OfferButton>> _buttons;
    /// When the running game next refills the offers, if they are available.
    std::optional<DateTime> _controlTime;
};

} // namespace Korvel::Merge
